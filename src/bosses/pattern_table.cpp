#include <algorithm>

#include "pattern_catalogue.h"

namespace {

// Patterns 30 and on are not built yet: they do nothing for now.
void CatalogueNotBuilt(C_ZakoObj&) {}

}  // namespace

void InstallPatternTable() {
    std::copy(std::begin(kPatterns0To9), std::end(kPatterns0To9), patternTable);
    std::copy(std::begin(kPatterns10To19), std::end(kPatterns10To19), patternTable + 10);
    std::copy(std::begin(kPatterns20To29), std::end(kPatterns20To29), patternTable + 20);
    std::fill(patternTable + 30, patternTable + kPatterns, CatalogueNotBuilt);
}

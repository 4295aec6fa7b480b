/*
 * Fills patternTable, indexed by pattern number, in layers: seven catalogue blocks of ten at
 * offsets 0 to 60, a do-nothing function from 70 up to kPatterns, then six single entries on top.
 */
#include <algorithm>

#include "pattern_catalogue.h"

namespace {

// Patterns 70 and on are not built yet: they do nothing for now.
void CatalogueNotBuilt(C_ZakoObj&) {}

}  // namespace

void InstallPatternTable() {
    std::copy(std::begin(kPatterns0To9), std::end(kPatterns0To9), patternTable);
    std::copy(std::begin(kPatterns10To19), std::end(kPatterns10To19), patternTable + 10);
    std::copy(std::begin(kPatterns20To29), std::end(kPatterns20To29), patternTable + 20);
    std::copy(std::begin(kPatterns30To39), std::end(kPatterns30To39), patternTable + 30);
    std::copy(std::begin(kPatterns40To49), std::end(kPatterns40To49), patternTable + 40);
    std::copy(std::begin(kPatterns50To59), std::end(kPatterns50To59), patternTable + 50);
    std::copy(std::begin(kPatterns60To69), std::end(kPatterns60To69), patternTable + 60);
    std::fill(patternTable + 70, patternTable + kPatterns, CatalogueNotBuilt);

    // These come after the block copies, which would otherwise overwrite them: slot 31 first
    // receives kPatterns30To39[1] and then LaserCrossCore.
    patternTable[31] = LaserCrossCore;
    patternTable[32] = LaserCrossShield;
    patternTable[46] = FanMidBoss;
    patternTable[53] = StreamMidBoss;
    patternTable[68] = ChainHatch;
    patternTable[69] = ChainMember;
}

#include "generators.h"

namespace assets {

bool GenerateSounds(const std::filesystem::path&) { return true; }

}  // namespace assets

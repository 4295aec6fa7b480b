#pragma once
// Read-only game data: loose files first, then the data archives. An archive
// "X.qkrn" (see archive_format.h) serves the paths under folder "X".
#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

// Both settings forget the archives read so far.
void SetArchiveExtension(const char* extension);
// Only the first 12 characters are used.
void SetArchiveKey(const char* key);
// Answers false when neither a loose file nor an archive holds `path`. Paths
// match with either slash and in any letter case. An archive that is not
// usable with the key is logged once and then left alone.
bool ReadGameFile(std::string_view path, std::vector<std::uint8_t>& out);

}  // namespace plat

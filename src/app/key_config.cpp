// Reading and writing "Save/Key.qkrn".
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "app/platform/log.h"
#include "app/platform/paths.h"
#include "atomic_file.h"
#include "input.h"

// Loads, checks and saves the key bindings as the raw bytes of KeyConfig, which is why byte order
// matters here. LoadKeyConfig copies what the file holds over the caller's record, then
// KeepInRange replaces unusable values; SaveKeyConfig writes the record whole, without checking
// it.
static_assert(std::endian::native == std::endian::little, "the file is the record's bytes");

KeyConfig DefaultKeyConfig() {
    return KeyConfig{
        {0, 1, 2, 3, 4, 5, 7, 9, 11, 12, 4, 5, 13},
        {208, 203, 205, 200, 44, 30, 45, 46, 42, 1, 44, 45, 16},
        0,
    };
}

namespace {

void KeepInRange(std::int32_t& value, std::int32_t fallback, int low, int high, const char* path,
                 const char* what, int action) {
    if (value >= low && value <= high) return;
    // A negative action marks a value that belongs to no action, such as slowType.
    if (action >= 0)
        plat::Log("%s: %s of action %d is %d, not %d..%d; using %d", path, what, action, value, low,
                  high, fallback);
    else
        plat::Log("%s: %s is %d, not %d..%d; using %d", path, what, value, low, high, fallback);
    value = fallback;
}

}  // namespace

bool LoadKeyConfig(KeyConfig& config, const char* path) {
    std::FILE* file = std::fopen(plat::ResolvePath(path).string().c_str(), "rb");
    if (!file) return false;
    std::uint8_t bytes[sizeof(KeyConfig)];
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    DecodeKeyConfig(std::span<const std::uint8_t>(bytes, got), config, path);
    return true;
}

void DecodeKeyConfig(std::span<const std::uint8_t> file, KeyConfig& config, const char* name) {
    // A short file replaces the defaults only as far as it reaches.
    if (!file.empty()) std::memcpy(&config, file.data(), std::min(file.size(), sizeof config));

    const KeyConfig defaults = DefaultKeyConfig();
    for (int k = 0; k < kActions; ++k) {
        KeepInRange(config.button[k], defaults.button[k], 0, 31, name, "button", k);
        KeepInRange(config.key[k], defaults.key[k], 0, 255, name, "key", k);
    }
    KeepInRange(config.slowType, defaults.slowType, 0, 1, name, "slow type", -1);
}

bool SaveKeyConfig(const KeyConfig& config, const char* path) {
    return SaveGameFile(path, &config, sizeof config);
}

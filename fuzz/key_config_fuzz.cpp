// Any bytes read as the key file give bindings the poll can use: each value
// is the file's where the file holds a usable one, its default otherwise.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "app/input.h"

namespace {

// The int32 at field `index` of the file, or `fallback` past its end.
std::int32_t FileValue(const std::uint8_t* data, std::size_t size, int index, std::int32_t fallback) {
    const std::size_t at = 4 * static_cast<std::size_t>(index);
    if (size < at + 4) {
        if (size <= at) return fallback;
        // A field cut by the file's end: its first bytes are the file's.
        std::uint8_t bytes[4];
        std::memcpy(bytes, &fallback, 4);
        std::memcpy(bytes, data + at, size - at);
        std::memcpy(&fallback, bytes, 4);
        return fallback;
    }
    std::int32_t value;
    std::memcpy(&value, data + at, 4);
    return value;
}

bool Expected(std::int32_t got, std::int32_t fromFile, std::int32_t fallback, int high) {
    return got == (fromFile >= 0 && fromFile <= high ? fromFile : fallback);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    KeyConfig config = DefaultKeyConfig();
    DecodeKeyConfig(std::span<const std::uint8_t>(data, size), config, "fuzz");
    const KeyConfig defaults = DefaultKeyConfig();
    bool sound = true;
    for (int k = 0; k < kActions; ++k) {
        sound = sound && Expected(config.button[k], FileValue(data, size, k, defaults.button[k]), defaults.button[k], 31);
        sound = sound && Expected(config.key[k], FileValue(data, size, kActions + k, defaults.key[k]), defaults.key[k], 255);
    }
    sound = sound && Expected(config.slowType, FileValue(data, size, 2 * kActions, defaults.slowType), defaults.slowType, 1);
    if (sound) return 0;
    __builtin_trap();
}

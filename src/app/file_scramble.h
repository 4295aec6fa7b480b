#pragma once
// The scramble of the settings and replay files: the shared generator seeded
// with the file's seed byte (taken as signed), one draw 0..127 per byte.
// Applying it twice gives the bytes back.
#include <cstddef>
#include <cstdint>

void ScrambleBytes(std::uint8_t* bytes, std::size_t size, std::uint8_t seed);

/*
 * XORs the buffer in place with a sequence fixed by the seed; the shared generator stays reseeded
 * for its next user.
 */
#include "file_scramble.h"

#include "app/platform/random.h"

void ScrambleBytes(std::uint8_t* bytes, std::size_t size, std::uint8_t seed) {
    plat::SeedRandom(static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(seed))));
    for (std::size_t i = 0; i < size; ++i) bytes[i] ^= static_cast<std::uint8_t>(plat::Random(127));
}

/*
 * Draws come from one shared generator, which refills its whole state in a batch and then hands it
 * out word by word, so every draw moves the sequence for all callers.
 */
#include "random.h"

namespace plat {

void Mt19937::Seed(std::uint32_t seed) {
    state_[0] = seed;
    for (int i = 1; i < kN; ++i) state_[i] = 69069u * state_[i - 1];
    // Marks the state as used up, so the next draw rebuilds it first.
    index_ = kN;
}

std::uint32_t Mt19937::Next() {
    constexpr int kM = 397;
    constexpr std::uint32_t kMatrixA = 0x9908b0dfu, kUpper = 0x80000000u, kLower = 0x7fffffffu;
    if (index_ >= kN) {
        // Works in place: later steps read words already renewed in this pass.
        for (int i = 0; i < kN; ++i) {
            const std::uint32_t y = (state_[i] & kUpper) | (state_[(i + 1) % kN] & kLower);
            state_[i] = state_[(i + kM) % kN] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
        }
        index_ = 0;
    }
    std::uint32_t y = state_[index_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

namespace {
Mt19937& Generator() {
    static Mt19937 generator;
    return generator;
}
}  // namespace

void SeedRandom(std::uint32_t seed) { Generator().Seed(seed); }
std::uint32_t RandomRaw() { return Generator().Next(); }

int Random(int n) {
    if (n < 0) n = 0;  // still draws, so the sequence stays in step
    // Widened before adding 1, so the largest int cannot overflow. For n = 5, a raw 0x80000000
    // gives 3.
    const std::uint64_t product = std::uint64_t{RandomRaw()} * std::uint64_t(std::int64_t{n} + 1);
    return static_cast<int>(product >> 32);
}

}  // namespace plat

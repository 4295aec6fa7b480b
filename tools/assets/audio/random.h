#pragma once
// Noise for the synthesizer, in the float ranges the voices want.
#include <cstdint>

#include "split_mix.h"

namespace assets::audio {

using assets::HashMix;

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ull;
        return HashMix(state_, 0);
    }
    // Uniform in [0, 1).
    float Uniform() { return float(Next() >> 40) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1).
    float Bipolar() { return Uniform() * 2.0f - 1.0f; }

private:
    std::uint64_t state_;
};

}  // namespace assets::audio

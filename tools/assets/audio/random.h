#pragma once
// The generator's own noise source: splitmix64, seeded explicitly, so every
// build writes the same bytes.
#include <cstdint>

namespace assets::audio {

inline std::uint64_t HashMix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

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

#pragma once
// The generator's one source of noise: SplitMix64 with explicit seeds, so
// every build writes the same bytes (std:: distributions differ by library).
#include <cstdint>

namespace assets {

inline std::uint64_t SplitMixFinish(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Folds two numbers into one well-spread seed.
inline std::uint64_t HashMix(std::uint64_t a, std::uint64_t b) {
    return SplitMixFinish(a * 0x9E3779B97F4A7C15ull + b + 0x632BE59BD9B4E019ull);
}

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() { return SplitMixFinish(state_ += 0x9E3779B97F4A7C15ull); }
    // Uniform in [lo, hi).
    double Between(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_;
};

}  // namespace assets

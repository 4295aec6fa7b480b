#include "random.h"

#include <array>
#include <cstddef>

namespace plat {

namespace {

constexpr int kM = 397;
constexpr std::uint32_t kMatrixA = 0x9908b0dfu, kUpper = 0x80000000u, kLower = 0x7fffffffu;

// The seeding sets word i to seed × 69069^i (mod 2^32).
constexpr std::array<std::uint32_t, 624> kSeedFactors = [] {
    std::array<std::uint32_t, 624> f{};
    f[0] = 1;
    for (std::size_t i = 1; i < f.size(); ++i) f[i] = 69069u * f[i - 1];
    return f;
}();

std::uint32_t Twist(std::uint32_t word, std::uint32_t next, std::uint32_t far) {
    const std::uint32_t y = (word & kUpper) | (next & kLower);
    return far ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
}

std::uint32_t Temper(std::uint32_t y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

}  // namespace

void Mt19937::Seed(std::uint32_t seed) {
    seed_ = seed;
    lazy_ = true;
    made_ = 0;
    index_ = 0;
}

// Word i of the first batch after the seed, as the in-place twist makes it:
// the words after i are still seeded ones, those before are already new.
std::uint32_t Mt19937::Twisted(int i) const {
    const std::uint32_t word = seed_ * kSeedFactors[i];
    const std::uint32_t next = i + 1 < kN ? seed_ * kSeedFactors[i + 1] : state_[0];
    const std::uint32_t far = i + kM < kN ? seed_ * kSeedFactors[i + kM] : state_[i + kM - kN];
    return Twist(word, next, far);
}

std::uint32_t Mt19937::Next() {
    if (lazy_) {
        if (index_ < kN) {
            while (made_ <= index_) {
                state_[made_] = Twisted(made_);
                ++made_;
            }
            return Temper(state_[index_++]);
        }
        lazy_ = false;  // the whole first batch is made: on as usual
    }
    if (index_ >= kN) {
        int i = 0;
        for (; i < kN - kM; ++i) state_[i] = Twist(state_[i], state_[i + 1], state_[i + kM]);
        for (; i < kN - 1; ++i) state_[i] = Twist(state_[i], state_[i + 1], state_[i + kM - kN]);
        state_[kN - 1] = Twist(state_[kN - 1], state_[0], state_[kM - 1]);
        index_ = 0;
    }
    return Temper(state_[index_++]);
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

#pragma once
// The one random generator, shared by the game and file scrambling: MT19937
// with the original 1998 seeding, so replays and save files keep their meaning.
#include <cstdint>

namespace plat {

class Mt19937 {
public:
    static constexpr std::uint32_t kDefaultSeed = 4357;
    Mt19937() { Seed(kDefaultSeed); }
    void Seed(std::uint32_t seed);
    std::uint32_t Next();

private:
    static constexpr int kN = 624;
    std::uint32_t state_[kN];
    int index_ = kN;
};

void SeedRandom(std::uint32_t seed);
std::uint32_t RandomRaw();
// Uniform 0..n inclusive: (output × (n + 1)) >> 32.
int Random(int n);

}  // namespace plat

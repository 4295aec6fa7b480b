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
    // The game reseeds every frame and draws a handful of numbers: after a
    // seed, the words of the first batch are made one by one as they are
    // asked for, straight from the seed, instead of seeding and twisting all
    // 624. The sequence is the same.
    std::uint32_t Twisted(int i) const;
    std::uint32_t seed_ = kDefaultSeed;
    bool lazy_ = true;  // state_ holds only the first made_ words of the first batch
    int made_ = 0;
    std::uint32_t state_[kN];
    int index_ = 0;
};

void SeedRandom(std::uint32_t seed);
std::uint32_t RandomRaw();
// Uniform 0..n inclusive: (output × (n + 1)) >> 32.
int Random(int n);

}  // namespace plat

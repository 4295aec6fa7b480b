// Chapter 1's wave arming, and its first six waves with the follow-up of
// the first large fairy.
#include "chapter1.h"

namespace {

struct Arming {
    int frame, group, total, interval, startFrame;
};

constexpr Arming kArmings[] = {
    {1000, 1, 6, 20, 1100},  {1000, 2, 6, 20, 1250},  {1000, 3, 6, 20, 1350},  {1000, 4, 6, 20, 1500},
    {1000, 5, 12, 20, 1700}, {1000, 6, 1, 0, 1700},   {2690, 10, 6, 6, 2696},  {2840, 50, 6, 6, 2846},
    {3050, 13, 6, 6, 3056},  {3200, 53, 6, 6, 3206},  {3390, 16, 12, 15, 3390}, {3770, 18, 12, 15, 3770},
    {4800, 25, 1, 0, 4800},  {4980, 26, 1, 0, 4980},  {5170, 27, 1, 0, 5170},  {5660, 30, 42, 15, 5660},
    {6330, 35, 1, 0, 6330},  {6330, 36, 1, 0, 6330},  {6330, 37, 1, 0, 6330},
};

constexpr int kSecondFairyDeadline = 1850;

// The same enemy at two places.
void SpawnPair(EnemyParams p, double x2, double y2) {
    zakoPool.SpawnEnemy(p);
    p.x = x2;
    p.y = y2;
    zakoPool.SpawnEnemy(p);
}

}  // namespace

void Chapter1Arming(StageState& s) {
    for (const Arming& a : kArmings)
        if (a.frame == s.frame) ArmWave(s, a.group, a.total, a.interval, a.startFrame);
    // The fourth large fairy comes only when the three before it are all gone.
    if (s.frame == 5360 && WaveGone(s, 25) && WaveGone(s, 26) && WaveGone(s, 27)) {
        ArmWave(s, 28, 1, 0, 5360);
        s.waves[25].state = s.waves[26].state = s.waves[27].state = kWaveConsumed;
    }
    if (s.frame == 5660) s.rollAngle = s.spiralAngle = 0;
}

void Chapter1FirstWaves(StageState& s) {
    if (StepWave(s, 1)) SpawnPair({1, 1, 3, 0, 60, 60, 500, -20, 3, 90, 90}, 560, -20);
    if (StepWave(s, 2)) SpawnPair({2, 1, 3, 1, 60, 60, 300, -20, 3, 90, 90}, 240, -20);
    if (StepWave(s, 3)) SpawnPair({3, 1, 3, 0, 120, 10, 650, 600, 3, -90, 90}, 700, 630);
    if (StepWave(s, 4)) SpawnPair({4, 1, 3, 1, 120, 10, 150, 600, 3, -90, 90}, 100, 630);
    if (StepWave(s, 5)) {
        // Three black pairs, then three white ones, twice.
        const int colour = (s.waves[5].spawned - 1) % 6 < 3 ? 1 : 0;
        SpawnPair({5, 0, 3, colour, 120, 1, 580, -50, 3, 90, 0}, 220, -50);
    }
    if (StepWave(s, 6)) zakoPool.SpawnEnemy({6, 9, 5, 0, 300, 0, 400, -50, 2.5, 90, 0});
    // Shot down early, the first large fairy is followed by a black one.
    if (WaveGone(s, 6)) {
        s.waves[6].state = kWaveConsumed;
        if (s.frame < kSecondFairyDeadline)
            zakoPool.SpawnEnemy({0, 9, 5, 1, 2000 - s.frame, 0, 400, -50, 2.5, 90, 0});
    }
}

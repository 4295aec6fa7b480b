#pragma once
// Every score and gauge gain of play. Gains are multiplied by the spring
// rate at the moment they happen (at least 1).
#include <cstdint>

int ScoreMultiplier();
// Adds base × multiplier to the stage's score.
void AddScore(std::int64_t base);
// Adds to the release gauge, clamped to its maximum.
void AddReleaseGauge(int amount);

// An enemy bullet absorbed by the barrier.
void ScoreAbsorbedBullet();
// A laser segment carrying `value` absorbed by the barrier.
void ScoreAbsorbedLaser(int value);
// A damaging hit of `amount` (after doubling) on an enemy or boss.
void ScoreDamage(int amount);
// The hit that killed an enemy or boss worth `killBonus`.
void ScoreKill(int killBonus);

/*
 * Turns events of play into score and release gauge. Counts and score go into currentRecord, and
 * the multiplier is worked out from those same counts, so the order of counting and scoring
 * matters.
 */
#include "scoring.h"

#include <algorithm>

#include "play_state.h"
#include "stage_record.h"

int ScoreMultiplier() { return std::max(1, SpringRate()); }

void AddScore(std::int64_t base) { currentRecord.score += base * ScoreMultiplier(); }

void AddReleaseGauge(int amount) { releaseGauge = std::min(kMaxReleaseGauge, releaseGauge + amount); }

void ScoreAbsorbedBullet() {
    AddReleaseGauge(3);
    // Counted before scoring, so with nothing else collected the 100th bullet already pays double.
    currentRecord.absorbed += 1;
    AddScore(100);
}

void ScoreAbsorbedLaser(int value) {
    currentRecord.absorbed += 1;
    AddReleaseGauge(value);
    AddScore(50 * static_cast<std::int64_t>(value));
}

void ScoreDamage(int amount) { AddScore(10 * static_cast<std::int64_t>(amount)); }

void ScoreKill(int killBonus) {
    // Scored before the kill is counted, so a kill never raises its own multiplier.
    AddScore(killBonus);
    currentRecord.destroyed += 1;
}

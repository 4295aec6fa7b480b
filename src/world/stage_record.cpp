/*
 * Keeps the figures of the stage being played in currentRecord and those of finished stages in
 * stageRecords, and works out totals, rates and grades from them. The sums take currentRecord plus
 * entries 1 to 9. StoreStageRecord grades the current record, copies it to its entry and then
 * zeroes it, so its figures pass from one side of the sums to the other.
 */
#include "stage_record.h"

#include <cstring>

#include "app/platform/log.h"
#include "play_state.h"

StageRecord currentRecord{};
StageRecord stageRecords[kStageRecords]{};

int StageSpringRate(const StageRecord& r) {
    // Each division drops its own remainder: 120 absorbed, 250 sakura, 35 destroyed and 7 releases
    // give 2 + 2 + 3 + 0 = 7.
    return r.absorbed / 50 + r.sakura / 100 + r.destroyed / 10 + r.releases / 10;
}

std::int64_t TotalScore() {
    std::int64_t total = currentRecord.score;
    for (int s = 1; s < kStageRecords; ++s) total += stageRecords[s].score;
    return total;
}

int SumOverStages(std::int32_t StageRecord::*field) {
    std::int64_t sum = currentRecord.*field;
    for (int s = 1; s < kStageRecords; ++s) sum += stageRecords[s].*field;
    return static_cast<int>(sum);
}

// Adds the counts up before dividing, so remainders of separate stages can join: 30 absorbed in
// each of two stages give 60 / 50 = 1, where two separate rates would give 0 + 0.
int SpringRate() {
    StageRecord sum{};
    sum.absorbed = SumOverStages(&StageRecord::absorbed);
    sum.sakura = SumOverStages(&StageRecord::sakura);
    sum.destroyed = SumOverStages(&StageRecord::destroyed);
    sum.releases = SumOverStages(&StageRecord::releases);
    return StageSpringRate(sum);
}

// The first rule that fits decides, so the order matters: a cleared stage with noAttack set gets 4
// even at difficulty 3, and the spring rate counts only when nothing above it fits.
int StageGrade() {
    if (!stageCleared) return 0;
    if (noAttack) return 4;
    if (difficulty == 3) return 5;
    if (stageIndex == 8) return 6;
    if (bloomBonusSeconds != 0) return 3;
    if (StageSpringRate(currentRecord) > 99) return 2;
    return 1;
}

void StoreStageRecord() {
    currentRecord.stage = stageIndex;
    // Must come before the record is zeroed, since the grade may depend on its counts.
    currentRecord.grade = static_cast<std::uint8_t>(StageGrade());
    if (stageIndex >= 0 && stageIndex < kStageRecords)
        stageRecords[stageIndex] = currentRecord;
    else
        plat::Log("stage %d has no record entry; its figures are dropped", stageIndex);
    std::memset(&currentRecord, 0, sizeof currentRecord);
}

/*
 * Keeps the figures of the stage being played in currentRecord and those of finished stages in
 * stageRecords. StoreStageRecord moves the first into the second, and the totals add both, so a
 * filed stage must also leave currentRecord or it would count twice.
 */
#include "stage_record.h"

#include <cstring>

#include "app/platform/log.h"
#include "play_state.h"

StageRecord currentRecord{};
StageRecord stageRecords[kStageRecords]{};

int StageSpringRate(const StageRecord& r) {
    return r.absorbed / 50 + r.sakura / 100 + r.destroyed / 10 + r.releases / 10;
}

std::int64_t TotalScore() {
    std::int64_t total = currentRecord.score;
    for (int s = 1; s < kStageRecords; ++s) total += stageRecords[s].score;
    return total;
}

int SpringRate() {
    StageRecord sum = currentRecord;
    for (int s = 1; s < kStageRecords; ++s) {
        sum.absorbed += stageRecords[s].absorbed;
        sum.sakura += stageRecords[s].sakura;
        sum.destroyed += stageRecords[s].destroyed;
        sum.releases += stageRecords[s].releases;
    }
    return StageSpringRate(sum);
}

int StageGrade() {
    if (!stageCleared) return 0;
    // The first match wins: a stage cleared with noAttack set is grade 4 even on difficulty 3.
    if (noAttack) return 4;
    if (difficulty == 3) return 5;
    if (stageIndex == 8) return 6;
    if (bloomBonusSeconds != 0) return 3;
    if (StageSpringRate(currentRecord) > 99) return 2;
    return 1;
}

void StoreStageRecord() {
    currentRecord.stage = stageIndex;
    // StageGrade reads currentRecord, so this must come before the memset below.
    currentRecord.grade = static_cast<std::uint8_t>(StageGrade());
    if (stageIndex >= 0 && stageIndex < kStageRecords)
        stageRecords[stageIndex] = currentRecord;
    else
        plat::Log("stage %d has no record entry; its figures are dropped", stageIndex);
    std::memset(&currentRecord, 0, sizeof currentRecord);
}

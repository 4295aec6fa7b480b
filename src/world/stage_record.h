#pragma once
// The statistics of one stage. Replay files store it as it lies in memory.
#include <cstddef>
#include <cstdint>

struct StageRecord {
    std::int32_t stage;
    std::int32_t pad0;
    std::int64_t score;
    std::uint8_t grade;  // 0..6, see GradeName
    std::uint8_t pad1[3];
    std::int32_t hitsTaken;
    std::int32_t sakura;     // cherry blossoms collected
    std::int32_t absorbed;   // bullets and lasers absorbed
    std::int32_t destroyed;  // enemies destroyed
    std::int32_t releases;   // release power spent, in units of 30 gauge points
    std::int32_t livesAtStageStart;
    std::int32_t releaseBattleCount;
    std::int32_t releaseBattleFrames;
    std::int32_t pad2;
};
static_assert(sizeof(StageRecord) == 56);
static_assert(offsetof(StageRecord, score) == 8 && offsetof(StageRecord, grade) == 16 &&
              offsetof(StageRecord, hitsTaken) == 20 && offsetof(StageRecord, sakura) == 24 &&
              offsetof(StageRecord, absorbed) == 28 && offsetof(StageRecord, destroyed) == 32 &&
              offsetof(StageRecord, releases) == 36 && offsetof(StageRecord, livesAtStageStart) == 40 &&
              offsetof(StageRecord, releaseBattleCount) == 44 && offsetof(StageRecord, releaseBattleFrames) == 48);

constexpr int kStageRecords = 10;  // by stage number; entry 0 is never used

extern StageRecord currentRecord;
extern StageRecord stageRecords[kStageRecords];

// The current stage's score and every finished stage's.
std::int64_t TotalScore();
// One statistic summed over the current and the finished stages.
int SumOverStages(std::int32_t StageRecord::*field);
// Percent over one record: absorbed / 50 + sakura / 100 + destroyed / 10 + releases / 10.
int StageSpringRate(const StageRecord& record);
// The same summed over the current and the finished stages.
int SpringRate();
// 0..6 for the stage being played.
int StageGrade();
// Files the current record under the stage being played and starts a new one.
void StoreStageRecord();

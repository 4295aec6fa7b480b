#pragma once
// The head of a replay file: what a played-back game starts from.
#include <cstddef>
#include <cstdint>

#include "stage_record.h"

struct ReplayHeader {
    char name[21];  // CP932, zero-terminated
    std::uint8_t pad0[3];
    std::int32_t difficulty;
    std::int32_t playMode;
    std::int32_t startStage;
    std::int32_t livesAtStart;
    std::int32_t continuesUsed;
    // A game taken over from a replay: the stage and the frame at which the
    // player took control (stage 0: played live from its start). Padding in
    // older files, which always wrote it as 0.
    std::int32_t takenOverStage;
    std::int64_t totalScore;
    std::uint8_t slowType;  // 0 slow while held, 1 each press toggles
    // A card-practice game: the card it began at, plus 1 (0: a chapter from
    // its start). Padding in older files, which always wrote it as 0.
    std::uint8_t practiceCard;
    std::uint8_t pad2[2];
    std::int32_t randomSeed;
    std::int32_t date[6];  // year, month, day, hour, minute, second
    std::int32_t format;   // always kReplayFormat
    std::int32_t takenOverFrame;
    StageRecord stageRecords[kStageRecords];
};
static_assert(sizeof(ReplayHeader) == 656);
static_assert(offsetof(ReplayHeader, difficulty) == 24 && offsetof(ReplayHeader, continuesUsed) == 40 &&
              offsetof(ReplayHeader, totalScore) == 48 && offsetof(ReplayHeader, slowType) == 56 &&
              offsetof(ReplayHeader, randomSeed) == 60 && offsetof(ReplayHeader, date) == 64 &&
              offsetof(ReplayHeader, format) == 88 && offsetof(ReplayHeader, stageRecords) == 96 &&
              offsetof(ReplayHeader, takenOverStage) == 44 && offsetof(ReplayHeader, takenOverFrame) == 92 &&
              offsetof(ReplayHeader, practiceCard) == 57);

constexpr std::int32_t kReplayFormat = 763;

// Every field 0 but two starting lives.
ReplayHeader ClearedReplayHeader();

// The replay being played back, or the last one read.
extern ReplayHeader replayBuffer;

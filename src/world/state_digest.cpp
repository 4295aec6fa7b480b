#include "state_digest.h"

#include <cstdio>

#include "app/input.h"
#include "card_practice.h"
#include "play_state.h"
#include "process_list.h"
#include "stage_event.h"
#include "state_hash.h"
#include "world_hooks.h"

namespace {

constexpr int kDigestEvery = 60;

void AddRecord(StateHash& h, const StageRecord& r) {
    // Field by field: the padding holds nothing of the game.
    for (const std::int64_t v : {std::int64_t{r.stage}, r.score, std::int64_t{r.grade}, std::int64_t{r.hitsTaken},
                                 std::int64_t{r.sakura}, std::int64_t{r.absorbed}, std::int64_t{r.destroyed},
                                 std::int64_t{r.releases}, std::int64_t{r.livesAtStageStart},
                                 std::int64_t{r.releaseBattleCount}, std::int64_t{r.releaseBattleFrames}})
        h.Add(v);
}

}  // namespace

std::uint64_t GameStateDigest() {
    StateHash h;
    // Not what differs between a game and its playback by design: whether it
    // is one, the continues (a playback starts from the last), the held-frame
    // counts (live ones run on while paused; the game reads only the first).
    for (const int v : {playMode, stageIndex, startStage, difficulty, livesAtStart, lives, releaseGauge,
                        clearBonusSeconds, bloomBonusSeconds, randomSeed, frameCounter, bossTimer})
        h.Add(v);
    for (const bool v : {gameInProgress, stageCleared, noAttack, bossTimerRunning}) h.Add(v);
    // Only where there is one, so that every other game digests as it always did.
    if (practiceCard >= 0) h.Add(practiceCard);
    h.Add(input.gameMask);
    AddRecord(h, currentRecord);
    for (const StageRecord& r : stageRecords) AddRecord(h, r);
    h.Add(currentEvent != nullptr);
    if (currentEvent) currentEvent->HashState(h);
    CallHook(worldHooks.hashEnemies, h);
    CallHook(worldHooks.hashBosses, h);
    const int count = ProcessCount();
    h.Add(count);
    for (int i = 0; i < count; ++i) ProcessAt(i)->HashState(h);
    return h.Value();
}

std::string DigestTrail::AfterFrame() {
    // A main-loop frame in which the game did not advance leaves stage and frame as they were, so
    // the same line is not given twice.
    if (!gameInProgress || (stageIndex == stage_ && frameCounter == frame_)) return {};
    stage_ = stageIndex;
    frame_ = frameCounter;
    // Frame 0 is a multiple of 60 as well, so it is ruled out by itself; the first line of a stage
    // comes at frame 60.
    if (frameCounter == 0 || frameCounter % kDigestEvery != 0) return {};
    // The fixed text, two ints at their longest and 16 hex digits stay below 64 characters.
    char line[64];
    std::snprintf(line, sizeof line, "stage %d frame %d digest %016llx", stageIndex, frameCounter,
                  static_cast<unsigned long long>(GameStateDigest()));
    return line;
}

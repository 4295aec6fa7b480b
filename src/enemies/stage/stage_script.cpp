/*
 * Runs the current stage's function once per frame and does the bookkeeping for its enemy waves. A
 * script arms a slot with ArmWave, asks StepWave each frame whether to spawn, and waits on
 * WaveGone. These share stageState, and StageStep passes the frame counter in before the script
 * and back out after it.
 */
#include "stage_script.h"

#include "chapter1.h"

#include "world/card_practice.h"
#include "world/play_state.h"
#include "world/state_hash.h"

StageState stageState;
StageFunction StageTable[kStages] = {nullptr, Chapter1};
StageHooks stageHooks;

namespace {

// A card-practice game plays its chapter from the card instead.
const StageFunction kCardStageTable[kStages] = {nullptr, Chapter1FromCard};

}  // namespace

// Clears the slots but not groupCount, which lives outside StageState.
void ResetStageState() { stageState = StageState{}; }

void HashStageState(StateHash& h) {
    const StageState& s = stageState;
    h.Add(s.frame);
    h.Add(s.rollAngle);
    h.Add(s.spiralAngle);
    h.Add(s.currentGroup);
    for (const WaveSlot& w : s.waves) {
        for (const std::int32_t v : {w.state, w.spawned, w.total, w.startFrame, w.interval, w.framesComplete,
                                     w.framesGone, w.alive})
            h.Add(v);
        HashObjectRef(h, w.leader);
    }
    h.Add(groupCount);
}

void UpdateWaveSlots() {
    for (int g = 0; g < kGroups; ++g) {
        WaveSlot& w = stageState.waves[g];
        if (w.state == kWaveIdle) continue;
        w.alive = groupCount[g];
        // Counting starts in the same frame as the last spawn, because this runs after the script.
        // framesGone adds up and is not reset if the group gains a member again.
        if (w.spawned != w.total) continue;
        ++w.framesComplete;
        if (w.alive == 0) ++w.framesGone;
    }
}

void StageStep(int stage) {
    // The script may move the stage's clock (the jump after the opening).
    stageState.frame = frameCounter;
    const StageFunction* table = practiceCard >= 0 ? kCardStageTable : StageTable;
    if (stage >= 0 && stage < kStages && table[stage]) table[stage](stageState);
    UpdateWaveSlots();
    frameCounter = stageState.frame;
}

void ArmWave(StageState& stage, int group, int total, int interval, int startFrame) {
    WaveSlot& w = stage.waves[group];
    // A slot in use is left alone, so a script may repeat the call without restarting the wave.
    if (w.state != kWaveIdle) return;
    w.state = kWaveSpawning;
    w.total = total;
    w.interval = interval;
    w.startFrame = startFrame;
}

bool StepWave(StageState& stage, int group) {
    WaveSlot& w = stage.waves[group];
    // The frame must match exactly: start 100 and interval 20 give steps at 100, 120 and 140. If
    // the clock jumps over a step, the wave waits on that frame and goes no further.
    if (w.state != kWaveSpawning || w.spawned * w.interval + w.startFrame != stage.frame) return false;
    ++w.spawned;
    if (w.spawned >= w.total) w.state = kWaveDone;
    stage.currentGroup = group;
    return true;
}

bool WaveGone(const StageState& stage, int group) {
    const WaveSlot& w = stage.waves[group];
    return w.state == kWaveDone && w.framesGone > 0;
}

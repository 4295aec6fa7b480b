#pragma once
// A stage is a function run once per game frame with the stage state. Waves
// are kept per enemy group, so the script can spawn n enemies every k frames
// and start the next wave once a group is wiped out or gone.
#include <cstdint>

#include "enemies/enemy.h"

constexpr int kStages = 11;

struct WaveSlot {
    std::int32_t state = 0;  // see WaveState
    std::int32_t spawned = 0;
    std::int32_t total = 0;
    std::int32_t startFrame = 0;
    std::int32_t interval = 0;
    std::int32_t framesComplete = 0;  // since every spawn was done
    std::int32_t framesGone = 0;      // of those, frames with no member alive
    std::int32_t alive = 0;           // the group counter, copied every frame
    C_ZakoObj* leader = nullptr;      // of a formation
};

enum WaveState : std::int32_t { kWaveIdle = 0, kWaveSpawning = 1, kWaveDone = 2, kWaveConsumed = 3 };

struct StageState {
    std::int32_t frame = 0;  // the game's frameCounter while the stage runs
    double rollAngle = 0;    // camera roll, degrees
    double spiralAngle = 0;  // direction of the next spiral volley
    std::int32_t currentGroup = 0;
    WaveSlot waves[kGroups];
};

extern StageState stageState;

using StageFunction = void (*)(StageState& stage);
// By stage number; an empty entry leaves the field to the player.
extern StageFunction StageTable[kStages];

void ResetStageState();
// Adds the stage state, every wave slot and the group counters to the state digest.
void HashStageState(StateHash& h);
// Copies every armed group's counter and counts its completed and gone frames.
void UpdateWaveSlots();
// The stage's function, then the wave bookkeeping, once per game frame.
void StageStep(int stage);

// Arms group `group` (only while its slot is idle): `total` steps, one every
// `interval` frames from `startFrame`.
void ArmWave(StageState& stage, int group, int total, int interval, int startFrame);
// True when this frame is the group's next step; the step is counted.
bool StepWave(StageState& stage, int group);
// Every spawn of the group is done and each member has died or left.
bool WaveGone(const StageState& stage, int group);

// What the script needs from the bosses library, filled at start-up.
struct StageHooks {
    // The chapter's boss enters in boss pool slot `slot`.
    void (*spawnBoss)(int slot) = nullptr;
    // The same boss, already as the fight has her when her card `card` (0..4) begins.
    void (*spawnBossAtCard)(int slot, int card) = nullptr;
};
extern StageHooks stageHooks;

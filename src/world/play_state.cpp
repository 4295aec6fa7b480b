#include "play_state.h"

#include "app/input.h"
#include "app/platform/random.h"
#include "app/sound.h"
#include "app/system_data.h"
#include "scenes/menu_system.h"

bool gameInProgress = false;
int playMode = 0;
int stageIndex = 1;
int randomSeed = 0;
int frameCounter = 0;

namespace {

struct StartArguments {
    int mode = 0, stage = 1, replaySlot = -1;
};
StartArguments lastStart;

}  // namespace

void StartGame(int mode, int stage, int replaySlot, bool retry) {
    if (retry)
        mode = lastStart.mode, stage = lastStart.stage, replaySlot = lastStart.replaySlot;
    else
        lastStart = StartArguments{mode, stage, replaySlot};
    gameInProgress = true;
    playMode = mode;
    stageIndex = mode == 0 ? 1 : stage;
    randomSeed = plat::Random(99999);
    frameCounter = 0;
}

void ContinueGame() {
    gameInProgress = true;
    randomSeed = plat::Random(99999);
    frameCounter = 0;
}

void NextStage() {
    gameInProgress = true;
    ++stageIndex;
    frameCounter = 0;
}

void ResetGameWorld() {
    input.Reset(false);
    ResetSound();
}

void GameUpdate() {
    if (!gameInProgress) return;
    plat::SeedRandom(static_cast<unsigned>(randomSeed + frameCounter));
    if (menuSystem.PauseCheck() != 0) return;
    ++frameCounter;
}

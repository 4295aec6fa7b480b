/*
 * Carries out the scheduled transition once its delay has run out. The code picks a game start, a
 * stage change, a menu, an ending or quitting; the shared tail then sets the screen fade and
 * clears the code, so that each request runs once.
 */
#include "app/sound.h"
#include "app/platform/log.h"
#include "app/platform/sound.h"
#include "app/transition.h"
#include "game_main.h"
#include "app/system_data.h"
#include "scenes/ending_scenes.h"
#include "scenes/menu_system.h"
#include "world/play_state.h"

namespace {

constexpr int kPractice = 1;

C_BaseScene* MakeEnding(int code) {
    switch (code) {
        case kTransitionBadEnding:
            return new C_BadEnding(&menuSystem);
        case kTransitionGoodEnding:
            return new C_GoodEnding(&menuSystem);
        default:
            return new C_ExEnding(&menuSystem);
    }
}

// A chapter finished without attacking counts for the chapter flags, unless
// it was watched, taken over or practised.
void RecordEnding() {
    if (!GameCountsForRecords() || playMode == kPractice || !noAttack) return;
    // Chapter 1 sets bit 0 and chapter 6 sets bit 5; a stage index outside 1 to 6 leaves the flags
    // alone.
    if (stageIndex >= 1 && stageIndex <= 6) systemData->noAttackChapters |= 1 << (stageIndex - 1);
}

}  // namespace

void RunPendingTransition() {
    PendingTransition& t = pendingTransition;
    if (t.code == kTransitionNone) return;
    // A delay of 2 lets two calls pass and acts on the third.
    if (t.delay > 0) {
        --t.delay;
        return;
    }
    switch (t.code) {
        // These codes are the play mode plus one: code 2 starts mode 1, practice.
        case 1: case 2: case 3: case 4: case 5:
            ResetGameWorld();
            menuSystem.RequestPlaceholder();
            StartGame(t.code - 1, t.stage, t.replaySlot, t.retry != 0);
            t.lastStartCode = t.code;
            // Used up by this start, so that a later one is a retry only if asked for again.
            t.retry = 0;
            break;
        case kTransitionNextStage:
            ResetGameWorld();
            menuSystem.RequestPlaceholder();
            NextStage();
            break;
        case kTransitionContinue:
            ResetGameWorld();
            menuSystem.RequestPlaceholder();
            ContinueGame();
            break;
        case kTransitionQuit:
            quitRequested = true;
            break;
        case kTransitionTitle:
        case kTransitionCardList:
            if (t.code == kTransitionTitle)
                menuSystem.RequestTitle();
            else
                menuSystem.RequestCardList();
            // With this off, the main loop no longer draws the play field under the menu.
            gameInProgress = false;
            ResetSound();
            StopAllMusic();
            PlayMusic(0, plat::kPlayLoop, false);
            break;
        case kTransitionBadEnding:
        case kTransitionGoodEnding:
        case kTransitionExEnding:
            menuSystem.RequestEnding(MakeEnding(t.code));
            RecordEnding();
            gameInProgress = false;
            break;
        default:
            plat::Log("transition %d unknown, ignored", t.code);
            break;
    }
    // Unknown codes come through here too, so one is logged once and dropped instead of again on
    // the next frame. The code is cleared last because the cases above still read it.
    screenFade.mode = 1;
    screenFade.alpha = 255;
    t.code = kTransitionNone;
}

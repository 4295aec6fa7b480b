/*
 * Carries out the scene change stored in pendingTransition once its delay has run out. Starting,
 * advancing or continuing a game first resets the world and asks the menu for its placeholder,
 * while the title and unlisted codes hand over to the menu. Whatever was carried out, the screen
 * fade is set and the code cleared at the end, so a request runs once.
 */
#include "app/sound.h"
#include "app/platform/sound.h"
#include "app/transition.h"
#include "game_main.h"
#include "scenes/menu_system.h"
#include "world/play_state.h"

void RunPendingTransition() {
    PendingTransition& t = pendingTransition;
    if (t.code == kTransitionNone) return;
    if (t.delay > 0) {
        // A delay of 2 uses up two calls, and the third carries out the change.
        --t.delay;
        return;
    }
    switch (t.code) {
        case 1: case 2: case 3: case 4: case 5:
            ResetGameWorld();
            menuSystem.RequestPlaceholder();
            // Codes 1 to 5 reach StartGame as 0 to 4, while lastStartCode keeps the code itself.
            StartGame(t.code - 1, t.stage, t.replaySlot, t.retry != 0);
            t.lastStartCode = t.code;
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
            menuSystem.RequestTitle();
            gameInProgress = false;
            // Ends a fade still running and restores the set volume, so the title track is not
            // started at a faded one.
            ResetSound();
            StopAllMusic();
            PlayMusic(0, plat::kPlayLoop, false);
            break;
        default:
            // The endings arrive with their scenes; until then the title.
            menuSystem.RequestTitle();
            gameInProgress = false;
            break;
    }
    screenFade.mode = 1;
    screenFade.alpha = 255;
    t.code = kTransitionNone;
}

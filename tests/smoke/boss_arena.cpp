// A practice game of chapter 1 that starts just before the boss arrives, in
// the real window (the stage before it is played unseen), for playing and looking at the boss fight by hand.
// Test-only: no menu leads here. Arguments: frames to run (default 7200),
// difficulty 0..2 (default 1).
#include <cstdlib>

#include "app/platform/window.h"
#include "app/shell/game_main.h"
#include "app/transition.h"
#include "arena.h"
#include "scenes/menu_system.h"
#include "world/play_state.h"
#include "world/player.h"

namespace {

constexpr int kBeforeTheWarning = 8190;

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 7200;
    WriteArenaSettings(argc > 2 ? std::atoi(argv[2]) : 1);
    int status = 0;
    if (!StartUp(&status)) return status;
    ResetGameWorld();
    menuSystem.RequestPlaceholder();
    StartGame(1, 1, -1, false);  // practice, chapter 1
    lives = kUnlimitedLives;     // hits show, but the fight goes on
    // The stage up to there unseen, so that its scenery stands as it would.
    while (gameInProgress && frameCounter < kBeforeTheWarning) {
        player.invincible = 1;
        GameUpdate();
    }
    player.invincible = 0;
    for (int frame = 0; frame < frames && plat::ProcessMessages() == 0 && !quitRequested; ++frame) RunFrame();
    ShutDown();
    return 0;
}

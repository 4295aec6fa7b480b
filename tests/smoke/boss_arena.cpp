// A practice game of chapter 1 that starts just before the boss arrives, in
// the real window (the stage before it is played unseen), for playing and looking at the boss fight by hand.
// Test-only: no menu leads here. Arguments: frames to run (default 7200),
// difficulty 0..2 (default 1), and a stage of the fight to go straight to
// once the entrance is over: card0, card1, card2, final or bloom.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/platform/window.h"
#include "app/transition.h"
#include "arena.h"
#include "bosses/boss.h"
#include "bosses/nocra.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/play_state.h"
#include "world/player.h"

namespace {

constexpr int kBeforeTheWarning = 8190;

enum class Jump { none, card0, card1, card2, final, bloom };

Jump ParseJump(const char* name) {
    static constexpr const char* kNames[] = {"card0", "card1", "card2", "final", "bloom"};
    for (int i = 0; i < 5; ++i)
        if (std::strcmp(name, kNames[i]) == 0) return static_cast<Jump>(i + 1);
    return Jump::none;
}

// Leads the fight to the chosen stage through its own rules: a card falls
// due, the life drops to the last layer, and for the bloom a hidden boss is
// beaten by a player whose chapter is worth a bloom.
void Steer(Jump jump, bool& steered) {
    C_BossObj* b = bossPool.slots[0];
    // Each change of stage on the log, to time a look at it.
    static int shownPattern = -1;
    if (b && b->alive && b->pattern != shownPattern) {
        shownPattern = b->pattern;
        std::fprintf(stderr, "boss pattern %d\n", shownPattern);
    }
    if (jump == Jump::none || !b || !b->alive) return;
    if (b->pattern == 1 && !steered) {
        steered = true;
        if (jump == Jump::final || jump == Jump::bloom) {
            b->life = kFinalLife;
        } else {
            b->phasesDone = b->phasesBeforeCard;
            b->cardsStarted = jump == Jump::card0 ? 0 : jump == Jump::card1 ? 1 : 2;
        }
    }
    if (jump == Jump::bloom && b->pattern == 5 && b->age > 100 && b->life > 0) {
        currentRecord.destroyed = 1000;
        b->life = 0;
    }
}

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
    const Jump jump = argc > 3 ? ParseJump(argv[3]) : Jump::none;  // without one, the stages are still logged
    bool steered = false;
    for (int frame = 0; frame < frames && plat::ProcessMessages() == 0 && !quitRequested; ++frame) {
        RunFrame();
        Steer(jump, steered);
    }
    ShutDown();
    return 0;
}

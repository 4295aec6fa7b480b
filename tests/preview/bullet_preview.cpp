// Plays a practice stage against a test emitter, for looking at bullets and
// releases in a real window:
//   zeltavo-bullet-preview [SECONDS]
// A turret sweeping the top of the field fires aimed white fans, which the
// white barrier absorbs into the gauge, slow black rings and bouncing white
// stars; it holds fire while the gauge is full, so that the field clears. A
// sitting target enemy takes the homing shots of a release (X).
// Run it where `data` leads to the generated data.
#include <cmath>
#include <cstdlib>

#include "app/platform/time.h"
#include "app/platform/window.h"
#include "app/system_data.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/enemy.h"
#include "enemies/scenery/backgrounds.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/object_helpers.h"
#include "world/play_state.h"
#include "world/player.h"
#include "world/world_hooks.h"

namespace {

constexpr int kSittingPattern = kPatterns - 1;
constexpr int kBounceList = 1;
constexpr int kTargetKind = 5;

void SpawnTarget() {
    EnemyParams target;
    target.kind = kTargetKind;
    target.pattern = kSittingPattern;
    target.colour = 1;
    target.x = 260;
    target.y = 170;
    target.grace = 1 << 30;
    const int slot = zakoPool.SpawnEnemy(target);
    if (slot == -1) return;
    C_ZakoObj& e = zakoPool.slots[slot];
    e.intangible = false;
    e.life = 100000;
}

// Replaces the stage script.
void EmitterStep(int) {
    const int f = frameCounter;
    if (f == 1) {
        // A dark backdrop, on which the additive release shots show.
        StartSpellBackground(0.5, 1);
        SpawnTarget();
        BeginCommandList(kBounceList);
        AddListBounceCommand(kBounceList, 2);
    }
    if (releaseGauge == kMaxReleaseGauge) return;
    const double ex = 400 + 150 * std::sin(f * 0.02), ey = 90;
    if (f % 8 == 0) {
        const double aim = std::atan2(player.y - ey, player.x - ex) * kRadToDeg;
        SpawnBulletFan(8, 30, 15, ex, ey, 5, aim, 6, 3.5, 0);
    }
    if (f % 120 == 0) SpawnBulletRing(5, ex, ey, 16, f, 1.2, 1);
    if (f % 90 == 45) SpawnBulletRingWithList(kBounceList, 11, 0, 30, ex, ey, 12, 0, 2.5);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    static SystemData settings;
    FillDefaultSystemData(settings);
    systemData = &settings;
    plat::SetWindowTitle("bullet preview");
    plat::SetGraphMode(800, 600, 32, 60);
    plat::SetWindowed(true);
    if (!StartPlatform()) return 1;
    StartGameSystems(settings);
    patternTable[kSittingPattern] = [](C_ZakoObj&) {};
    ResetGameWorld();
    menuSystem.RequestPlaceholder();
    StartGame(1, 0, -1, false);
    worldHooks.stageStep = EmitterStep;
    // Black bullets still hit, but cost nothing: the preview runs its course.
    lives = kUnlimitedLives;
    player.invincible = 1;
    const int end = plat::GetNowMs() + seconds * 1000;
    while (plat::ProcessMessages() == 0 && plat::GetNowMs() < end) RunFrame();
    plat::End();
    return 0;
}

// A practice game in the real window where one formation family or one
// mid-boss comes on its own, for looking at it by hand: no script of this
// build spawns most of them. Test-only: no menu leads here.
// Arguments: what (satellites, cross, chain, fans, streams; default
// satellites), frames to run (default 3600), difficulty 0..2 (default 2).
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/platform/window.h"
#include "app/transition.h"
#include "arena.h"
#include "enemies/enemy.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/object_helpers.h"
#include "world/play_state.h"
#include "world/process_list.h"
#include "world/world_hooks.h"

namespace {

constexpr int kChainLeaderDies = 420;

EnemyParams Enemy(int pattern, int colour, double x, double y, double speed, double angle, int grace) {
    EnemyParams p;
    p.group = 1;
    p.pattern = pattern;
    p.kind = 5;
    p.colour = colour;
    p.grace = grace;
    p.x = x;
    p.y = y;
    p.speed = speed;
    p.angle = angle;
    return p;
}

// Brings on the chosen family inside the game update, where its draws belong.
class Director : public C_ObjBase {
public:
    explicit Director(std::string what) : what_(std::move(what)) { Kill(); }
    bool Update() override {
        if (age == 0) Begin();
        if (what_ == "chain" && age == kChainLeaderDies && chainLeader_ >= 0) zakoPool.slots[chainLeader_].life = 0;
        ++age;
        return true;
    }
    void Draw() override {}
    void Kill() override { ResetObjBase(*this); }

private:
    void Begin() {
        if (what_ == "satellites") {
            EnemyParams p = Enemy(8, 0, 400, 250, 2, -90, 800);
            p.patternParam = 1;
            p.patternReal = 6;
            zakoPool.SpawnEnemy(p);
            p = Enemy(8, 1, 450, 250, 2, -45, 800);
            p.patternReal = 4;
            zakoPool.SpawnEnemy(p);
        } else if (what_ == "cross") {
            zakoPool.SpawnEnemy(Enemy(31, 1, 400, 220, 0, 90, 900));
        } else if (what_ == "chain") {
            chainLeader_ = zakoPool.SpawnEnemy(Enemy(10, 0, 400, 40, 0, 0, 9999));
            for (int row = 0; row < 5; ++row) {
                // A hatch glides to (400, y) and lays a row of five members there.
                const int hatch = zakoPool.SpawnEnemy(Enemy(68, row % 2, 400, 0, 400, 60 + 90 * row, 9999));
                if (hatch >= 0 && chainLeader_ >= 0) LinkToParent(hatch, &zakoPool.slots[chainLeader_]);
            }
        } else if (what_ == "fans" || what_ == "streams") {
            const int slot = zakoPool.SpawnEnemy(Enemy(what_ == "fans" ? 46 : 53, 0, 400, 40, 3, 90, 1500));
            if (slot >= 0) zakoPool.slots[slot].life = 3000;  // sturdy enough to be looked at
        }
    }

    std::string what_;
    int chainLeader_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "satellites";
    const int frames = argc > 2 ? std::atoi(argv[2]) : 3600;
    WriteArenaSettings(argc > 3 ? std::atoi(argv[3]) : 2);
    int status = 0;
    if (!StartUp(&status)) return status;
    ResetGameWorld();
    menuSystem.RequestPlaceholder();
    StartGame(1, 0, -1, false);  // practice
    lives = kUnlimitedLives;         // hits show, but the game goes on
    worldHooks.stageStep = nullptr;  // no stage waves, only the chosen family
    static ArenaBackdrop backdrop;
    backdrop.alive = true;
    RegisterProcess(&backdrop);
    static Director director(what);
    director.alive = true;
    RegisterProcess(&director);
    for (int frame = 0; frame < frames && plat::ProcessMessages() == 0 && !quitRequested; ++frame) RunFrame();
    ShutDown();
    return 0;
}

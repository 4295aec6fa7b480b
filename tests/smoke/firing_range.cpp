// A practice game in the real window with an emitter above the player that
// fires every kind of laser at it, in both colours, for playing and looking
// at by hand. Test-only: no menu leads here. The first argument is the number
// of frames to run (default 3600).
#include <cmath>
#include <cstdlib>

#include "app/platform/draw.h"
#include "app/platform/window.h"
#include "app/transition.h"
#include "arena.h"
#include "enemies/bullets/lasers.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/object_helpers.h"
#include "world/play_state.h"
#include "world/process_list.h"
#include "world/world_hooks.h"

namespace {

// Sways along the top of the field; the colours alternate volley by volley.
class LaserEmitter : public C_ObjBase {
public:
    bool Update() override {
        x = 400 + 150 * std::sin(age * 0.01);
        const int colour = age / 240 % 2;
        switch (age % 240) {
            case 0: {  // a beam of flying segments aimed at the player
                const int h = SpawnLaserHead(true, x, y, AngleToPlayer(*this), 1.0, colour, 150);
                SetLaserWarning(h, 60, true);
                break;
            }
            case 120: {  // a static beam held by the emitter, sweeping
                const int h = SpawnLaserHeadAt(AngleToPlayer(*this) - 20, 1.5, colour, 200, &x, &y);
                SetLaserAnchorAlive(h, &alive);
                SetLaserStaticMode(h);
                SetLaserWarning(h, 60, true);
                laserPool.slots[h].segmentsPerFrame = 4;
                AddLaserTurnCommand(h, 60, 0.3);
                break;
            }
            case 60:
            case 180:  // homing curvy lasers, big and small
                for (int i = 0; i < 3; ++i)
                    SpawnCurvyLaser(1 - colour, 60, i == 1, x, y, 60 + 30 * i, 3);
                break;
        }
        ++age;
        return true;
    }
    void Draw() override {
        plat::SetBlendMode(plat::kBlendAlpha, 255);
        plat::DrawCircle(static_cast<int>(x), static_cast<int>(y), 8, plat::GetColor(255, 120, 120), true);
    }
    void Kill() override { ResetObjBase(*this); }
};

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 3600;
    WriteArenaSettings(1);
    int status = 0;
    if (!StartUp(&status)) return status;
    ResetGameWorld();
    menuSystem.RequestPlaceholder();
    StartGame(1, 0, -1, false);  // practice
    lives = kUnlimitedLives;         // hits show, but the game goes on
    worldHooks.stageStep = nullptr;  // no stage waves, only the emitter
    static ArenaBackdrop backdrop;
    backdrop.alive = true;
    RegisterProcess(&backdrop);
    static LaserEmitter emitter;
    emitter.Kill();
    emitter.alive = true;
    emitter.x = 400;
    emitter.y = 80;
    emitter.layer = 3;
    RegisterProcess(&emitter);
    for (int frame = 0; frame < frames && plat::ProcessMessages() == 0 && !quitRequested; ++frame) RunFrame();
    ShutDown();
    return 0;
}

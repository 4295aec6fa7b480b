// Chapter 1's scenery and camera: the forest and clouds under a dome, the
// cloud tunnel, the rolling camera of the spiral, the warning and the boss.
#include "app/platform/game_math.h"
#include "app/platform/sound.h"
#include "app/sound.h"
#include "chapter1.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/scenery/camera3d.h"
#include "stage_events.h"
#include "world/hud.h"
#include "world/object_helpers.h"
#include "world/world_hooks.h"

namespace {

enum Model : int { kCloud1 = 1, kCloud2 = 2, kBlendedCloud = 3, kDome = 4, kForest = 5, kPipe1 = 7, kPipe2 = 8 };

struct Vec {
    float x, y, z;
};

// A model placed and set moving; a wrap of 0 on an axis never wraps.
C_BGObj_3D& Place(int model, int slot, Vec at, Vec velocity = {0, 0, 0}, Vec wrap = {0, 0, 0}) {
    // Velocity and wrap are written on every call, so an omitted argument clears what the slot's
    // former model had.
    PlaceModel(model, slot, at.x, at.y, at.z);
    C_BGObj_3D& o = bg3DPool.slots[slot];
    o.vx = velocity.x;
    o.vy = velocity.y;
    o.vz = velocity.z;
    o.wrapX = wrap.x;
    o.wrapY = wrap.y;
    o.wrapZ = wrap.z;
    return o;
}

// The blended cloud sweeping past the camera, fading in.
void PlaceBlendedCloud(float fadeIn) {
    C_BGObj_3D& cloud = Place(kBlendedCloud, 22, {0, 0, -25}, {0, 0, -5}, {0, 0, 200});
    cloud.opacity = 0;
    // A fadeIn of 0.02 adds up to 1 in 50 steps, 0.05 in 20.
    cloud.opacitySpeed = fadeIn;
    cloud.layer = 13;
}

void Kill3D(std::initializer_list<int> slots) {
    for (int slot : slots) bg3DPool.slots[slot].Kill();
}

void SetUpScene() {
    constexpr Vec kWrap = {200, 0, 200};
    Place(kDome, 0, {0, 0, 0});
    Place(kForest, 10, {0, -50, 0}, {0, 0, -1}, kWrap);
    Place(kCloud2, 20, {-15, -40, 100}, {0.1f, 0, -1}, kWrap);
    Place(kCloud1, 21, {10, -30, 100}, {-0.1f, 0, -1.5f}, kWrap);
    // Has to precede the setters below, since it zeroes the points and the light. It also ends
    // running glides, which the setters would leave going.
    ResetCamera3D();
    SetCameraEye(0, 100, -100);
    SetCameraTarget(0, 0, 0);
    SetCameraUp(0, 1, 0);
    SetCameraNearFar(1, 2000);
    SetFogOn(true);
    SetFogColour(0, 0, 50);
    SetFogStartEnd(500, 800);
    SetLightPosition(0, 50, 0);
    SetLightRange(1500);
    SetLightAttenuation(2.5f, 0, 0);
}

// Into the cloud tunnel: the old scenery goes, the two pipes come.
void EnterTunnel() {
    // A hard cut. The eye glide begun at 2500 lasts 180 frames and the up glide begun at 2320
    // lasts 220, so both are over by 2700 and can't carry these positions off.
    SetCameraEye(-10, 0, -100);
    SetCameraTarget(0, 0, 0);
    SetCameraUp(1, 3, 0);
    // Comes before the pipes are placed, because they reuse slots 20 and 21.
    Kill3D({10, 20, 21, 22});
    Place(kPipe1, 20, {0, 0, 0}, {0, 0, -1.5f}, {0, 0, 250});
    Place(kPipe2, 21, {0, 0, 0}, {0, 0, -1.5f}, {0, 0, 250});
}

void LeaveTunnel() {
    PlaceBlendedCloud(0.05f);
    bg3DPool.slots[20].opacitySpeed = bg3DPool.slots[21].opacitySpeed = -0.01f;
    MoveLightAttenuation(1.2f, 0, 0, 100);
}

// Both ends count: 541 frames at 0.6 degrees, the last one drawn at 324.
constexpr int kRollStart = 5660, kRollEnd = 6200;

}  // namespace

void Chapter1FightScenery() {
    // The full set-up goes first; the lines below then replace the parts that differ in the fight.
    SetUpScene();
    // The clouds went with the tunnel; the camera and the light stand where the boss's arrival left them.
    Kill3D({20, 21});
    Place(kForest, 10, {0, -30, 0}, {0.01f, 0, -1}, {200, 0, 200});
    // Eye, target and up equal the goals of the glides at frame 8400, so practice shows the same
    // view as the full chapter.
    SetCameraEye(-30, 300, 350);
    SetCameraTarget(0, 0, 150);
    SetCameraUp(0, 1, 0);
    SetLightAttenuation(0.5f, 0, 0);
}

void Chapter1Scenery(StageState& s) {
    // Each case runs on exactly one frame. The opening jumps from 500 to 950, so a case between
    // those two would not run.
    switch (s.frame) {
        case 0:
            SetUpScene();
            break;
        case 2000:
            MoveCameraEye(0, 200, -300, 150);
            MoveCameraUp(-1, 3, 0, 150);
            StartStageTitle();
            break;
        case 2320:
            MoveCameraEye(0, 600, -200, 220);
            MoveCameraUp(1, 3, 0, 220);
            break;
        case 2500:
            // Cuts in after 180 of the 220 frames of the previous eye glide and starts from
            // wherever the eye is then. The up glide carries on to its end.
            MoveCameraEye(0, 10, -5, 180);
            break;
        case 2640:
            // Starts 60 frames before the cut into the tunnel, while 50 steps of 0.02 are enough
            // to bring the cloud to 1.
            PlaceBlendedCloud(0.02f);
            break;
        case 2700:
            EnterTunnel();
            break;
        case 2900:
            // Its 600 frames end at 3500, just where the next up glide begins.
            MoveCameraUp(-1, 1, 0, 600);
            break;
        case 3500:
            MoveCameraUp(0, 1, 0, 300);
            break;
        case 3800:
            MoveCameraTarget(0, 0, 0, 300);
            break;
        case 3900:
            MoveCameraEye(0, 50, -5, 120);
            MoveCameraUp(0, 1, 0, 120);
            break;
        case 4050:
            LeaveTunnel();
            break;
        case 4100:
            Place(kForest, 10, {0, -30, 0}, {0.01f, 0, -0.5f}, {200, 0, 200});
            // Slot 20 passes from the fading first pipe to a cloud.
            Place(kCloud2, 20, {-15, 150, 100}, {0.1f, 0, -1}, {200, 0, 200});
            break;
        case 4170:
            MoveCameraEye(0, 100, -50, 90);
            // The second pipe has had 120 frames since its fade began, and 100 steps of 0.01 take
            // it from 1 to 0.
            Kill3D({20, 21});
            bg3DPool.slots[22].opacitySpeed = -0.01f;
            break;
        case kRollStart:
            // Arrives at 8160, shortly before the warning.
            MoveLightAttenuation(0.5f, 0, 0, 2500);
            break;
        case 6330:
            MoveCameraEye(0, 450, -50, 120);
            // Changes the velocity directly instead of placing the forest again, so the ground
            // keeps its position and does not jump.
            bg3DPool.slots[10].vx = 0.01f;
            bg3DPool.slots[10].vy = 0;
            bg3DPool.slots[10].vz = -1;
            break;
        case 8200:
            StartWarning();
            break;
        case 8250:
            SetCameraEye(0, 450, -50);
            MoveCameraTarget(0, 0, 0, 50);
            // Takes over from the last roll angle: at 324 degrees the sine is about -0.59 and the
            // cosine 0.81, so x and z barely change while y rises from 0 to 1.
            MoveCameraUp(-0.6f, 1, 0.8f, 50);
            CallHook(stageHooks.spawnBoss, 0);
            break;
        case 8400:
            MoveCameraEye(-30, 300, 350, 100);
            MoveCameraTarget(0, 0, 150, 100);
            MoveCameraUp(0, 1, 0, 100);
            break;
        case 8600:
            StopAllMusic();
            PlayMusic(kBoss1Music, plat::kPlayLoop, false);
            portraitPanel.mode = kPortraitCutIn;
            break;
        default:
            break;
    }
    // The up vector turns in the horizontal plane, which works because the eye stands above the
    // target and looks down at it. Chapter1Arming sets rollAngle to 0 at the first of these
    // frames, so the roll begins with up at (0, 0, 1).
    if (s.frame >= kRollStart && s.frame <= kRollEnd) {
        const gm::SineCosine roll = SinCosDegrees(s.rollAngle);
        SetCameraUp(static_cast<float>(roll.sin), 0, static_cast<float>(roll.cos));
        s.rollAngle += 0.6;
    }
}

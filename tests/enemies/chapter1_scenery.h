/*
 * Replays a stage's background timeline as a switch on exact frame numbers. Models go into
 * numbered slots of bg3DPool and get speeds, wrap distances and opacity changes there, while the
 * camera, fog and light are set at once or moved over a number of frames. Scroll and Veil are
 * shorthands for writing slot fields, and SceneryStep is the entry point. Frames must be passed in
 * rising order, because later cases kill or adjust slots that earlier ones filled. The roll angle
 * belongs to the caller and has to survive between calls.
 */
#pragma once
// The scenery and camera actions of the first stage's timeline, alone: what
// the preview shows and the benchmark draws until they can run the stage
// script itself.
#include <cmath>

#include "enemies/backgrounds.h"
#include "enemies/camera3d.h"

namespace chapter1 {

// Overwrites all six values, so a zero for an axis clears any speed or wrap the slot had there.
// Position and opacity stay as they are.
inline void Scroll(int slot, float vx, float vy, float vz, float wrapX, float wrapY, float wrapZ) {
    C_BGObj_3D& o = bg3DPool.slots[slot];
    o.vx = vx, o.vy = vy, o.vz = vz;
    o.wrapX = wrapX, o.wrapY = wrapY, o.wrapZ = wrapZ;
}

// Puts the model in slot 22 at opacity 0 and leaves the fade to its opacity speed. The two uses
// differ in rate, 0.02 at frame 2640 and 0.05 at 4050; frame 4170 then makes the speed of the same
// slot negative.
inline void Veil(float rise) {
    PlaceModel(3, 22, 0, 0, -25);
    Scroll(22, 0, 0, -5, 0, 0, 200);
    bg3DPool.slots[22].opacity = 0;
    bg3DPool.slots[22].opacitySpeed = rise;
    bg3DPool.slots[22].layer = 13;
}

// The actions of stage frame `frame` (the frames 501..950 are skipped by the stage).
inline void SceneryStep(int frame, double& rollAngle) {
    // Cases match one frame exactly: a frame passed twice repeats its actions, and one passed over
    // loses them.
    switch (frame) {
        case 0:
            PlaceModel(4, 0, 0, 0, 0);
            PlaceModel(5, 10, 0, -50, 0);
            Scroll(10, 0, 0, -1, 200, 0, 200);
            PlaceModel(2, 20, -15, -40, 100);
            Scroll(20, 0.1f, 0, -1, 200, 0, 200);
            PlaceModel(1, 21, 10, -30, 100);
            Scroll(21, -0.1f, 0, -1.5f, 200, 0, 200);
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
            break;
        case 2000:
            MoveCameraEye(0, 200, -300, 150);
            MoveCameraUp(-1, 3, 0, 150);
            break;
        case 2320:
            MoveCameraEye(0, 600, -200, 220);
            MoveCameraUp(1, 3, 0, 220);
            break;
        case 2500: MoveCameraEye(0, 10, -5, 180); break;
        case 2640: Veil(0.02f); break;
        case 2700:
            SetCameraEye(-10, 0, -100);
            SetCameraTarget(0, 0, 0);
            SetCameraUp(1, 3, 0);
            // The kills must come before the two placements below, which take slots 20 and 21
            // again.
            for (int slot : {10, 20, 21, 22}) bg3DPool.slots[slot].Kill();
            PlaceModel(7, 20, 0, 0, 0);
            Scroll(20, 0, 0, -1.5f, 0, 0, 250);
            PlaceModel(8, 21, 0, 0, 0);
            Scroll(21, 0, 0, -1.5f, 0, 0, 250);
            break;
        case 2900: MoveCameraUp(-1, 1, 0, 600); break;
        case 3500: MoveCameraUp(0, 1, 0, 300); break;
        case 3800: MoveCameraTarget(0, 0, 0, 300); break;
        case 3900:
            MoveCameraEye(0, 50, -5, 120);
            MoveCameraUp(0, 1, 0, 120);
            break;
        case 4050:
            Veil(0.05f);
            bg3DPool.slots[20].opacitySpeed = bg3DPool.slots[21].opacitySpeed = -0.01f;
            MoveLightAttenuation(1.2f, 0, 0, 100);
            break;
        case 4100:
            PlaceModel(5, 10, 0, -30, 0);
            Scroll(10, 0.01f, 0, -0.5f, 200, 0, 200);
            PlaceModel(2, 20, -15, 150, 100);
            Scroll(20, 0.1f, 0, -1, 200, 0, 200);
            break;
        case 4170:
            MoveCameraEye(0, 100, -50, 90);
            bg3DPool.slots[20].Kill();
            bg3DPool.slots[21].Kill();
            bg3DPool.slots[22].opacitySpeed = -0.01f;
            break;
        case 5660:
            // Has to be reset before the block under the switch, which runs in this same frame and
            // so starts from the up vector (0, 0, 1).
            rollAngle = 0;
            MoveLightAttenuation(0.5f, 0, 0, 2500);
            break;
        case 6330:
            MoveCameraEye(0, 450, -50, 120);
            // Only the speeds change; model, position and wrap stay from frame 4100, with vz going
            // from -0.5 to -1.
            bg3DPool.slots[10].vx = 0.01f;
            bg3DPool.slots[10].vz = -1;
            break;
        case 8250:
            SetCameraEye(0, 450, -50);
            MoveCameraTarget(0, 0, 0, 50);
            MoveCameraUp(-0.6f, 1, 0.8f, 50);
            break;
        case 8400:
            MoveCameraEye(-30, 300, 350, 100);
            MoveCameraTarget(0, 0, 150, 100);
            MoveCameraUp(0, 1, 0, 100);
            break;
        default: break;
    }
    // Both ends count, so this runs 541 times. The last angle used is 540 * 0.6 = 324 degrees,
    // just short of a full turn, with the up vector kept in the x-z plane.
    if (frame >= 5660 && frame <= 6200) {
        // Degrees to radians with pi rounded to 3.1415, that is 3.1415 / 180.
        const double radians = rollAngle * 0.01745277777777778;
        SetCameraUp(static_cast<float>(std::sin(radians)), 0, static_cast<float>(std::cos(radians)));
        rollAngle += 0.6;
    }
}

}  // namespace chapter1

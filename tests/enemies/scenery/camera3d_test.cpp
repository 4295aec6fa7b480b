/*
 * These tests drive the shared Camera3D state through its setters, its timed moves and the game
 * loop, and compare it with the view the platform holds. A setter reaches the view at once, while
 * a move is spread over calls to UpdateCamera3D, each of which also passes the new values on. The
 * later tests let GameUpdate, the world reset and a resource reload do that work, so they install
 * the enemy hooks first.
 */
#include <gtest/gtest.h>

#include "app/platform/model.h"
#include "app/platform/model_geometry.h"
#include "app/resources.h"
#include "enemies/enemy_hooks.h"
#include "scenery_fixture.h"
#include "world/play_state.h"

namespace {

const plat::View3D& View() { return plat::CurrentView3D(); }

TEST_F(SceneryTest, ResetAppliesTheDefaultsButNotTheLight) {
    StageCamera();
    ResetCamera3D();
    EXPECT_FLOAT_EQ(View().nearZ, 100);
    EXPECT_FLOAT_EQ(View().farZ, 2500);
    EXPECT_TRUE(View().fogOn);
    EXPECT_FLOAT_EQ(View().fogColor[2], 0);
    EXPECT_FLOAT_EQ(View().fogStart, 1000);
    EXPECT_FLOAT_EQ(View().fogEnd, 1500);
    EXPECT_FLOAT_EQ(View().lightRange, 1500);  // the platform keeps the last light
    EXPECT_FLOAT_EQ(Camera3D.lightRange, 0);
    EXPECT_FLOAT_EQ(Camera3D.eye.y, 0);
    EXPECT_FLOAT_EQ(Camera3D.lightAtten.x, 0);
}

// The target's move is the shortest, so it is checked inside the loop at its own last frame, 100.
// The extra update after frame 150 shows that a finished move no longer adds its step.
TEST_F(SceneryTest, MovesArriveAfterTheirFrames) {
    StageCamera();
    MoveCameraEye(0, 200, -300, 150);
    MoveCameraTarget(0, 0, 150, 100);
    MoveCameraUp(-1, 3, 0, 150);
    for (int frame = 1; frame <= 150; ++frame) {
        UpdateCamera3D();
        if (frame == 100) {
            EXPECT_NEAR(Camera3D.target.z, 150, 1e-3);
        }
    }
    EXPECT_NEAR(Camera3D.eye.y, 200, 1e-3);
    EXPECT_NEAR(Camera3D.eye.z, -300, 1e-3);
    EXPECT_NEAR(Camera3D.up.x, -1, 1e-5);
    EXPECT_EQ(Camera3D.eye.framesLeft, 0);
    EXPECT_FLOAT_EQ(View().eye.y, Camera3D.eye.y);  // applied every frame
    EXPECT_FLOAT_EQ(View().up.y, Camera3D.up.y);
    UpdateCamera3D();
    EXPECT_NEAR(Camera3D.eye.y, 200, 1e-3);
}

// The move adds 100 / 10 = 10 a frame, so four updates leave six to go. Setting y to 500 changes
// the position but not the step or the count: 500 + 6 × 10 = 560, and the last four of the ten
// updates add nothing.
TEST_F(SceneryTest, SetCameraEyeDuringAMoveKeepsTheMoveRunning) {
    SetCameraEye(0, 0, 0);
    MoveCameraEye(0, 100, 0, 10);
    for (int f = 0; f < 4; ++f) UpdateCamera3D();
    SetCameraEye(0, 500, 0);
    EXPECT_FLOAT_EQ(View().eye.y, 500);  // applied at once
    EXPECT_EQ(Camera3D.eye.framesLeft, 6);
    for (int f = 0; f < 10; ++f) UpdateCamera3D();
    EXPECT_NEAR(Camera3D.eye.y, 560, 1e-3);
}

// Starting a move leaves the view alone until the next update. Each step is (1.2 - 2.5) / 100 =
// -0.013, so the first update gives 2.487.
TEST_F(SceneryTest, MoveLightAttenuationStepsFirstInTheSameFramesUpdate) {
    StageCamera();
    MoveLightAttenuation(1.2f, 0, 0, 100);
    EXPECT_FLOAT_EQ(View().atten[0], 2.5f);
    UpdateCamera3D();
    EXPECT_FLOAT_EQ(View().atten[0], 2.5f - 1.3f / 100);
    for (int f = 1; f < 100; ++f) UpdateCamera3D();
    EXPECT_NEAR(View().atten[0], 1.2f, 1e-4);
    EXPECT_EQ(Camera3D.lightAtten.framesLeft, 0);
}

TEST_F(SceneryTest, TheGameLoopAndTheWorldResetDriveTheCamera) {
    InstallEnemyHooks();
    worldHooks.stageStep = nullptr;  // the camera alone, no stage script moving it
    StageCamera();
    MoveCameraEye(0, 200, -100, 10);
    PlaceModel(5, 10, 0, -50, 0);
    gameInProgress = true;
    // One game update must step the camera exactly once: from 100 towards 200 in 10 frames gives
    // 110.
    GameUpdate();
    EXPECT_FLOAT_EQ(Camera3D.eye.y, 110);
    ResetGameWorld();
    EXPECT_FLOAT_EQ(Camera3D.eye.y, 0);
    EXPECT_FLOAT_EQ(View().nearZ, 100);
    EXPECT_FALSE(bg3DPool.slots[10].alive);
    gameInProgress = false;
}

TEST_F(SceneryTest, AModeChangeReloadRestoresViewAndCopies) {
    InstallEnemyHooks();
    StageCamera();
    PlaceModel(5, 10, 0, -50, 0);
    plat::ResetView3D();  // as a fresh renderer would start
    ReloadResourcesAfterModeChange();
    EXPECT_FLOAT_EQ(View().eye.y, 100);
    EXPECT_FLOAT_EQ(View().nearZ, 1);
    EXPECT_FLOAT_EQ(View().fogColor[2], 50.0f / 255);
    EXPECT_FLOAT_EQ(View().fogEnd, 800);
    EXPECT_FLOAT_EQ(View().lightPos.y, 50);
    EXPECT_FLOAT_EQ(View().atten[0], 2.5f);
    const plat::ModelInstance* copy = plat::FindModel(bg3DPool.slots[10].modelCopy);
    ASSERT_NE(copy, nullptr);
    // The copy must share the mesh of the model as loaded now, so the reload has to load the
    // models before it rebuilds the copies.
    EXPECT_EQ(copy->mesh, plat::FindModel(LoadedModel(5))->mesh);
    EXPECT_FLOAT_EQ(copy->position[1], -50);
}

}  // namespace

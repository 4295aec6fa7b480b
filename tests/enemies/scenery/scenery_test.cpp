/*
 * These tests cover 3D background objects: PlaceModel fills a pool slot, lists the object as a
 * process and gives it a copy of a loaded model. UpdateAllProcesses then moves and fades the
 * object and carries the result over to the copy, which is what gets drawn. Killing frees the copy
 * at once, but the listing stays until the next update, and several tests depend on that gap.
 */
#include <gtest/gtest.h>

#include "app/platform/model.h"
#include "scenery_fixture.h"

namespace {

constexpr int kForest = 5;

// The wrap repeats every 200 / 5 = 40 frames. Frame 1 goes from -25 to -30 and adds 200, giving
// 170; 39 more steps of -5 lead back to -25 at frame 40, and frame 41 wraps again.
TEST_F(SceneryTest, AWrappedModelComesBackEveryWrapLength) {
    PlaceModel(3, 22, 0, 0, -25);
    C_BGObj_3D& veil = bg3DPool.slots[22];
    ASSERT_NE(plat::FindModel(veil.modelCopy), nullptr);
    veil.vz = -5;
    veil.wrapZ = 200;
    UpdateAllProcesses();
    EXPECT_FLOAT_EQ(veil.z, 170);  // travel starts at 0, so the first step already wraps
    EXPECT_FLOAT_EQ(plat::FindModel(veil.modelCopy)->position[2], 170);
    for (int frame = 2; frame <= 40; ++frame) UpdateAllProcesses();
    EXPECT_FLOAT_EQ(veil.z, -25);
    UpdateAllProcesses();
    EXPECT_FLOAT_EQ(veil.z, 170);
    EXPECT_FLOAT_EQ(veil.x, 0);  // axes without a wrap length stay put
}

// A speed of zero is the sign that the fade has ended, and the limit of 200 keeps a fade that
// never ends from hanging the test. The count may be one off because repeated float steps need not
// land exactly on the end value.
TEST_F(SceneryTest, OpacityRunsToItsEndAndStops) {
    struct Case {
        float start, speed, end;
        int frames;  // when the end is reached
    };
    for (const Case c : {Case{0, 0.02f, 1, 50}, Case{1, -0.01f, 0, 100}, Case{0, 0.05f, 1, 20}}) {
        SCOPED_TRACE(c.speed);
        PlaceModel(3, 22, 0, 0, 0);
        C_BGObj_3D& o = bg3DPool.slots[22];
        ASSERT_NE(plat::FindModel(o.modelCopy), nullptr);
        o.opacity = c.start;
        o.opacitySpeed = c.speed;
        int frames = 0;
        while (o.opacitySpeed != 0 && frames < 200) {
            UpdateAllProcesses();
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_FLOAT_EQ(o.opacity, c.end);
        EXPECT_FLOAT_EQ(plat::FindModel(o.modelCopy)->opacity, c.end);
        UpdateAllProcesses();
        EXPECT_FLOAT_EQ(o.opacity, c.end);
        EXPECT_TRUE(o.alive);  // faded out, still there
        o.Kill();
        // This update drops the killed object's listing. Without it the next case would place a
        // slot still listed, and the opacity would step twice a frame.
        UpdateAllProcesses();
    }
}

// Placing adds a listing even if the slot has one, and a kill followed by a new placement in the
// same frame revives the object before its old listing is dropped. Both cases therefore run two
// updates a frame: 2 × -1.5 = -3.
TEST_F(SceneryTest, PlacingAListedSlotAgainListsItOnceMore) {
    struct Case {
        const char* what;
        bool killFirst;
    };
    for (const Case c : {Case{"alive", false}, Case{"killed this frame", true}}) {
        SCOPED_TRACE(c.what);
        PlaceModel(7, 20, 0, 0, 0);
        UpdateAllProcesses();
        if (c.killFirst) bg3DPool.slots[20].Kill();
        PlaceModel(7, 20, 0, 0, 0);
        C_BGObj_3D& pipe = bg3DPool.slots[20];
        pipe.vz = -1.5f;
        EXPECT_EQ(Listings(&pipe), 2);
        UpdateAllProcesses();
        EXPECT_FLOAT_EQ(pipe.z, -3);
        const int copy = pipe.modelCopy;
        pipe.Kill();
        EXPECT_EQ(plat::FindModel(copy), nullptr);
        UpdateAllProcesses();
        EXPECT_EQ(Listings(&pipe), 0);
    }
}

TEST_F(SceneryTest, SlotsOutsideThePoolAreIgnored) {
    // These are the nearest indices beyond each end of the pool; the last usable slot is
    // kBackgroundCapacity - 1.
    for (int slot : {-1, kBackgroundCapacity}) {
        PlaceModel(kForest, slot, 0, 0, 0);
        EXPECT_EQ(ProcessCount(), 0);
    }
}

TEST_F(SceneryTest, KillingClearsTheObjectAndItsCopy) {
    PlaceModel(kForest, 10, 1, 2, 3);
    C_BGObj_3D& forest = bg3DPool.slots[10];
    forest.vx = 1;
    forest.wrapX = 200;
    forest.opacity = 0.5f;
    forest.layer = 13;
    const int copy = forest.modelCopy;
    ASSERT_NE(plat::FindModel(copy), nullptr);
    ClearAllProcesses();  // the world reset kills every listed object
    EXPECT_EQ(plat::FindModel(copy), nullptr);
    EXPECT_EQ(forest.modelCopy, -1);
    EXPECT_EQ(forest.model, 0);
    EXPECT_FALSE(forest.alive);
    // The three fields held 1, 1 and 200, so a sum of zero shows that position, speed and wrap
    // length were all cleared.
    EXPECT_EQ(forest.x + forest.vx + forest.wrapX, 0);
    EXPECT_FLOAT_EQ(forest.opacity, 1);
    EXPECT_EQ(forest.layer, 0);
}

TEST_F(SceneryTest, AMissingModelMovesButDrawsNothing) {
    PlaceModel(0, 3, 0, 0, 0);  // slot 0 holds no model
    C_BGObj_3D& o = bg3DPool.slots[3];
    EXPECT_EQ(o.modelCopy, -1);
    o.vz = 2;
    StageCamera();
    UpdateAllProcesses();
    EXPECT_FLOAT_EQ(o.z, 2);
    plat::headless::ClearDrawLog();
    DrawAllProcesses();
    // With modelCopy at -1 the object stays alive and listed, so its movement still runs and only
    // the model call is left out.
    for (const auto& call : plat::headless::DrawLog()) EXPECT_NE(call.op, "model");
}

TEST_F(SceneryTest, TheStageViewDrawsTheForestCopy) {
    StageCamera();
    PlaceModel(kForest, 10, 0, -50, 0);
    UpdateAllProcesses();
    plat::headless::ClearDrawLog();
    DrawAllProcesses();
    int models = 0;
    for (const auto& call : plat::headless::DrawLog()) {
        if (call.op != "model") continue;
        ++models;
        // The handle drawn is the slot's own copy, not the loaded model it was made from.
        EXPECT_EQ(call.handle, bg3DPool.slots[10].modelCopy);
        EXPECT_GT(call.triangles, 100);
    }
    EXPECT_EQ(models, 1);
}

TEST_F(SceneryTest, RebuildingGivesEveryLiveObjectAFreshCopyInPlace) {
    PlaceModel(kForest, 10, 0, -50, 0);
    PlaceModel(2, 20, -15, -40, 100);
    // Opacity is changed on the object after placing, so the rebuilt copy can only match if the
    // rebuild reads the object's current values and not the placement defaults.
    bg3DPool.slots[20].opacity = 0.25f;
    LoadModels();  // what a window mode change does first
    RebuildModelCopies();
    for (int slot : {10, 20}) {
        const C_BGObj_3D& o = bg3DPool.slots[slot];
        const plat::ModelInstance* copy = plat::FindModel(o.modelCopy);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->mesh, plat::FindModel(LoadedModel(o.model))->mesh);
        EXPECT_FLOAT_EQ(copy->position[1], o.y);
        EXPECT_FLOAT_EQ(copy->position[2], o.z);
        EXPECT_FLOAT_EQ(copy->opacity, o.opacity);
    }
    EXPECT_EQ(bg3DPool.slots[0].modelCopy, -1);  // dead slots get nothing
}

}  // namespace

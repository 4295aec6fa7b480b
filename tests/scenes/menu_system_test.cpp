/*
 * Steps a scene changer by hand, with no game loop behind it. A test sets its fields or calls
 * ChangeScene, runs Update, Draw or CountDownTweens itself, and then reads the fields or the draw
 * log. The probe scenes count into integers of the fixture, so the numbers do not depend on a
 * scene still being there.
 */
#include "scenes/menu_system.h"

#include <gtest/gtest.h>

#include "app/platform/headless/headless.h"

namespace {

// A scene that counts how it is driven.
struct Probe : C_BaseScene {
    explicit Probe(ISceneChanger* c, int* updates, int* draws) : C_BaseScene(c), updates(updates), draws(draws) {}
    void Update() override { ++*updates; }
    void Draw() override { ++*draws; }
    int* updates;
    int* draws;
};

struct MenuSystemTest : ::testing::Test {
    void SetUp() override { plat::headless::Reset(); }
    C_MenuSystem system;
    int updatesA = 0, drawsA = 0, updatesB = 0, drawsB = 0;
};

}  // namespace

TEST_F(MenuSystemTest, RequestedSceneBecomesCurrentAtTheNextFrame) {
    system.current = new Probe(&system, &updatesA, &drawsA);
    auto* b = new Probe(&system, &updatesB, &drawsB);
    system.ChangeScene(b, -1, -1, -1.0, -1, 0);  // during frame n
    system.Draw();                                 // frame n still shows the old scene
    EXPECT_EQ(drawsA, 1);
    EXPECT_EQ(drawsB, 0);
    system.Update();  // frame n + 1
    EXPECT_EQ(system.current, b);
    EXPECT_EQ(system.next, nullptr);
    // The swap comes before the scene update, so b gets its first update in the frame it takes
    // over.
    EXPECT_EQ(updatesB, 1);
}

TEST_F(MenuSystemTest, PositionTweenNeedsBothCoordinatesAndAlphaKeepsRunning) {
    // The position starts at 400, 300 and the alpha at 0, so the deltas become 100 - 400 = -300,
    // 500 - 300 = 200 and 200.
    system.ChangeScene(nullptr, 100, 500, -1.0, 200, 1);
    EXPECT_EQ(system.posTimer, 30);
    EXPECT_EQ(system.alphaTimer, 90);
    for (int i = 0; i < 45; ++i) system.CountDownTweens();
    // With x at -1, y alone moves nothing, and an alpha of -1 leaves the running tween at 90 - 45
    // = 45 frames.
    system.ChangeScene(nullptr, -1, 50, -1.0, -1, 1);  // keeps everything
    EXPECT_EQ(system.deltaX, -300);
    EXPECT_EQ(system.deltaY, 200);
    EXPECT_EQ(system.alphaTimer, 45);
    EXPECT_EQ(system.deltaAlpha, 200);
}

TEST_F(MenuSystemTest, DimmingBoxEasesTheAlpha) {
    system.ChangeScene(nullptr, -1, -1, -1.0, 255, 0);  // 0 → 255 over 90 frames
    for (int i = 0; i < 45; ++i) system.CountDownTweens();
    plat::headless::ClearDrawLog();
    system.Draw();
    const auto& log = plat::headless::DrawLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].op, "box");
    EXPECT_EQ(log[0].blendParam, 255 * 127 / 128);  // trunc(255 × (1 − 0.5^7))
    EXPECT_EQ(system.alpha, 253);
}

TEST_F(MenuSystemTest, BackgroundRotationWrapsAfterReaching360) {
    system.backgroundOn = 1;
    backgroundRotation = 359.95;
    system.Draw();
    // The angle passes 360 in one draw and is set to exactly 0 in the next, so the excess is
    // dropped.
    EXPECT_GE(backgroundRotation, 360.0);
    system.Draw();
    EXPECT_EQ(backgroundRotation, 0.0);
}

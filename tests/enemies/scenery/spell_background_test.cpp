/*
 * These tests follow the spell background, a single turning picture in the 2D pool, through
 * fade-in, cross-fade to another colour and fade-out. Starting it while a picture is alive begins
 * a cross-fade instead of a second object. Time passes only through UpdateAllProcesses, and
 * expected frame counts come from dividing the opacity by its change per frame, plus one because a
 * fade ends only when it passes its limit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/platform/draw.h"
#include "scenery_fixture.h"

namespace {

class SpellBackgroundTest : public SceneryTest {
protected:
    // The tests rely on the background taking slot 0, which the fixture's setup leaves empty.
    C_BGObj_2D& picture = bg2DPool.slots[0];

    // Frames until `done` holds, at most `limit`.
    template <typename Done>
    int FramesUntil(Done done, int limit = 400) {
        // The limit turns a condition that never holds into a wrong count instead of an endless
        // loop.
        int frames = 0;
        while (!done() && frames < limit) {
            UpdateAllProcesses();
            ++frames;
        }
        return frames;
    }

    // The pictures the background draws: opacity and colour row, in order.
    std::vector<std::pair<int, int>> Drawn() {
        // Clearing first means the result holds this one draw pass alone.
        plat::headless::ClearDrawLog();
        DrawAllProcesses();
        std::vector<std::pair<int, int>> drawn;
        for (const auto& call : plat::headless::DrawLog()) {
            if (call.op != "rotated") continue;
            EXPECT_EQ(call.blendMode, plat::kBlendAlpha);
            drawn.emplace_back(call.blendParam, call.handle == GetImageHandle(kSpellBackgroundRow, 0, 1) ? 1 : 0);
        }
        return drawn;
    }
};

// At 3 a frame, 255 is reached after 85 updates, and the 86th passes it and is cut back. The
// picture has turned 86 times by then. Closing takes 86 updates too: 85 down to 0 and one below
// it.
TEST_F(SpellBackgroundTest, FadesInTurningAndOutUntilItDies) {
    StartSpellBackground(3.0, 1);
    EXPECT_EQ(Listings(&picture), 1);
    EXPECT_EQ(picture.alpha, 0);
    EXPECT_EQ(FramesUntil([&] { return picture.alpha == 255; }), 85);
    UpdateAllProcesses();  // only going past 255 ends the fade
    EXPECT_EQ(picture.alpha, 255);
    EXPECT_EQ(picture.alphaSpeed, 0);
    EXPECT_DOUBLE_EQ(picture.angle, 3.0 * 86);
    EXPECT_EQ(Drawn(), (std::vector<std::pair<int, int>>{{255, 1}}));

    CloseSpellBackground();
    EXPECT_EQ(FramesUntil([&] { return !picture.alive; }), 86);
    EXPECT_EQ(Listings(&picture), 0);
}

// From 255, 51 steps of 5 reach 0 and the 52nd passes it. After 50 fade-in frames the opacity is
// 150, so 75 net steps of 2 reach 0 and the 76th ends the cross-fade.
TEST_F(SpellBackgroundTest, CrossFadeLengths) {
    struct Case {
        const char* what;
        int framesBefore;  // of the fade-in before the cross-fade starts
        int frames;        // until the new colour is the only picture
    };
    // From full opacity 5 a frame; while still fading in, 5 − 3 = 2 a frame.
    for (const Case c : {Case{"from full opacity", 85, 52}, Case{"while fading in", 50, 76}}) {
        SCOPED_TRACE(c.what);
        StartSpellBackground(3.0, 0);
        for (int f = 0; f < c.framesBefore; ++f) UpdateAllProcesses();
        const int alphaBefore = picture.alpha;
        StartSpellBackground(-3.0, 1);
        EXPECT_DOUBLE_EQ(picture.spin, -3.0);
        UpdateAllProcesses();
        EXPECT_EQ(Drawn(), (std::vector<std::pair<int, int>>{{picture.alpha, 0}, {255 - picture.alpha, 1}}));
        EXPECT_EQ(alphaBefore - picture.alpha, c.framesBefore == 85 ? 5 : 2);
        // The 1 counts the update already run before the drawing check.
        EXPECT_EQ(1 + FramesUntil([&] { return picture.crossRow == 0; }), c.frames);
        EXPECT_EQ(picture.colour, 1);
        EXPECT_EQ(picture.alpha, 255);
        EXPECT_EQ(Drawn().size(), 1u);
        picture.Kill();
        UpdateAllProcesses();
    }
}

TEST_F(SpellBackgroundTest, AStartDuringTheFadeOutKeepsTheFadeOut) {
    StartSpellBackground(3.0, 0);
    FramesUntil([&] { return picture.alpha == 255; });
    CloseSpellBackground();
    for (int f = 0; f < 10; ++f) UpdateAllProcesses();
    // A start finds the picture still alive, so it only sets up a cross-fade; the fade-out speed
    // of -3 stays and the picture still dies.
    StartSpellBackground(3.0, 1);
    EXPECT_EQ(picture.crossRow, kSpellBackgroundRow);
    EXPECT_EQ(picture.alphaSpeed, -3);
    EXPECT_LT(FramesUntil([&] { return !picture.alive; }), 86);
    EXPECT_EQ(Listings(&picture), 0);
}

// The request has no living picture to act on. The next start must clear crossRow, or the new
// picture would begin in the middle of a cross-fade.
TEST_F(SpellBackgroundTest, ACrossFadeWithoutAPictureIsForgottenByTheNextStart) {
    CrossFadeSpellBackground(1);
    UpdateAllProcesses();
    EXPECT_TRUE(Drawn().empty());
    StartSpellBackground(3.0, 0);
    EXPECT_EQ(picture.crossRow, 0);
    UpdateAllProcesses();
    EXPECT_EQ(Drawn(), (std::vector<std::pair<int, int>>{{3, 0}}));
}

}  // namespace

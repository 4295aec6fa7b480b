// The play field in the frame loop: the score frame and portraits under the
// field, then the objects, the running event and the HUD over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/platform/draw.h"
#include "app/platform/headless/headless.h"
#include "app/system_images.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/hud.h"
#include "world/stage_event.h"
#include "world/world_fixture.h"

namespace {

using plat::headless::DrawCall;

// Draws one box in a colour nothing else uses.
class MarkerEvent : public C_EventBase {
public:
    bool Update() override { return true; }
    void Draw() override { plat::DrawBox(300, 300, 310, 310, kMarker, true); }
    static constexpr plat::Color kMarker = 0x123456;
};

class FieldDrawingTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        int status = 0;
        ASSERT_TRUE(StartUp(&status));
        gameInProgress = false;
        ResetHud();
    }
    // The event a test left in currentEvent is ended first, then the game, then the world that
    // SetUp made before it.
    void TearDown() override {
        DestroyCurrentEvent();
        gameInProgress = false;
        ShutDown();
        WorldTest::TearDown();
    }
    // Where in the frame's draw log a call first matches; -1 when none does.
    template <typename Match>
    static int IndexOf(Match match) {
        // The log is in drawing order, so a smaller index means drawn earlier and therefore
        // underneath.
        const auto& log = plat::headless::DrawLog();
        const auto it = std::find_if(log.begin(), log.end(), match);
        return it == log.end() ? -1 : static_cast<int>(it - log.begin());
    }
    static int ImageAt(int x, int y, int handle) {
        return IndexOf([=](const DrawCall& c) { return c.op == "image" && c.x == x && c.y == y && c.handle == handle; });
    }
    static int FieldBox() {
        return IndexOf([](const DrawCall& c) { return c.op == "box" && c.x == 188 && c.y == 18 && c.x2 == 612; });
    }
    static int Marker() {
        return IndexOf([](const DrawCall& c) { return c.op == "box" && c.color == MarkerEvent::kMarker; });
    }
    // Compared with the whole Japanese text, so this finds the HUD only while it is drawn in
    // Japanese.
    static int HudText() {
        return IndexOf([](const DrawCall& c) { return c.op == "text" && c.text == "最高得点"; });
    }
};

TEST_F(FieldDrawingTest, FrameAndPortraitUnderTheFieldEventAndHudOverIt) {
    menuSystem.RequestGameStart(0, 0, -1);
    // The game begins some frames after the request; the limit of 300 ends the loop should that
    // never happen, and the ASSERT then stops the test.
    for (int i = 0; i < 300 && !(gameInProgress && frameCounter >= 10); ++i) RunFrame();
    ASSERT_TRUE(gameInProgress);
    DestroyCurrentEvent();  // the stage's own opening
    currentEvent = new MarkerEvent;
    // Without this the search would find calls of earlier frames first, and indices from different
    // frames say nothing about what lies over what.
    plat::headless::ClearDrawLog();
    RunFrame();
    const int frame = ImageAt(0, 0, GetSystemImageHandle(10, 0));
    const int portrait = ImageAt(550, 100, GetSystemImageHandle(kPlayerPortraitRow, 0));
    // A missing call has index -1, which would pass as the smaller side of the comparisons below.
    // With frame found, the later indices must exceed it, so the field box, marker and HUD text
    // are proved present as well.
    ASSERT_NE(frame, -1);
    ASSERT_NE(portrait, -1);
    EXPECT_LT(frame, portrait);
    EXPECT_LT(portrait, FieldBox());
    EXPECT_LT(FieldBox(), Marker());
    EXPECT_LT(Marker(), HudText());

    hudShow[kHudFrame] = hudShow[kHudPortraits] = hudShow[kHudTopLine] = false;
    plat::headless::ClearDrawLog();
    RunFrame();
    EXPECT_EQ(ImageAt(0, 0, GetSystemImageHandle(10, 0)), -1);
    EXPECT_EQ(ImageAt(550, 100, GetSystemImageHandle(kPlayerPortraitRow, 0)), -1);
    EXPECT_EQ(HudText(), -1);
    // The marker shows that the frame was drawn at all, so the three -1 results do not come from
    // an empty log.
    EXPECT_NE(Marker(), -1);
}

// The event is set although no game runs: its missing marker shows that it is not drawn then.
TEST_F(FieldDrawingTest, NothingOfTheFieldWithoutAGame) {
    currentEvent = new MarkerEvent;
    plat::headless::ClearDrawLog();
    RunFrame();
    EXPECT_EQ(FieldBox(), -1);
    EXPECT_EQ(Marker(), -1);
    EXPECT_EQ(HudText(), -1);
}

}  // namespace

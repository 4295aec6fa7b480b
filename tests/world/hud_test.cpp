// The HUD: the gauge, the life bar, the counters, the portraits and the
// results table, read back from the draw log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "app/platform/headless/headless.h"
#include "app/system_images.h"
#include "world/effects.h"
#include "world/hud.h"
#include "world/play_state.h"
#include "world/replay_header.h"
#include "world_fixture.h"

namespace {

using plat::headless::DrawCall;
using plat::headless::DrawLog;
using plat::headless::DrawnTexts;

// Each test sets the HUD's global state, draws once or more, and reads the result back from the
// headless draw log. The log gathers every call until it is cleared, so a test that compares
// several cases clears it before each draw; otherwise texts and boxes of an earlier case would
// still be found.
class HudTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadFonts();
        LoadSystemImages();
        portraitPanel = PortraitPanel{};
        ResetHud();
        // These are globals shared by all tests in the program, so each one is put to a known
        // value here. Difficulty 1 and stage 1 also decide which score table and stage record the
        // tests below fill.
        hudCycle = 0;
        gaugeAngle = 0;
        difficulty = 1;
        stageIndex = 1;
        playMode = 0;
        replayPlayback = false;
        bossTimer = 0;
        // Comes last, so that nothing drawn during the set-up counts in a test.
        plat::headless::ClearDrawLog();
    }
    void TearDown() override {
        // enemy_ is a member of the fixture and is destroyed with it after TearDown. The global
        // pointer has to be dropped first, or it would point at a dead object during the next
        // test.
        lastHitEnemy = nullptr;
        WorldTest::TearDown();
    }

    static bool Drew(const std::string& text) {
        const std::vector<std::string> texts = DrawnTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The pointer leads into the draw log itself, so it holds only until the next draw or
    // ClearDrawLog. A null answer means the text was not drawn; callers assert on that before they
    // read the position.
    static const DrawCall* TextCall(const std::string& text) {
        for (const DrawCall& call : DrawLog())
            if (call.op == "text" && call.text == text) return &call;
        return nullptr;
    }
    // Returns copies, unlike TextCall, so the boxes stay valid after the log is cleared. They keep
    // the order of drawing, by which the life bar tests tell the layer behind from the one in
    // front.
    static std::vector<DrawCall> Boxes() {
        std::vector<DrawCall> boxes;
        for (const DrawCall& call : DrawLog())
            if (call.op == "box") boxes.push_back(call);
        return boxes;
    }
    // The HUD without the pictures and texts of the other elements.
    static void ShowOnly(HudElement element) {
        // Everything goes off first, so switches left on by ResetHud cannot add boxes or texts to
        // the element under test.
        hudShow.fill(false);
        hudShow[element] = true;
    }

    C_EffectObj enemy_;  // any object stands in for the enemy hit last
};

// A segment counts as lit when its colour is not the grey 100, 100, 100. Its start i is lit only
// once the gauge reaches i + 30: at 359 the segment starting at 330 still lacks one point, which
// gives 11 instead of 12.
int LitSegments(int gauge) {
    int lit = 0;
    for (int i = 0; i < kMaxReleaseGauge; i += 30)
        if (!(GaugeSegmentColour(i, gauge, 0, 2) == Rgb{100, 100, 100})) ++lit;
    return lit;
}

// Entry 0 belongs to no stage and is never counted, though a hand-made
// replay may fill it.
StageRecord RecordOfNoStage() {
    StageRecord r{};
    r.hitsTaken = 9;
    r.sakura = r.absorbed = r.destroyed = r.releases = 900;
    return r;
}

TEST_F(HudTest, GaugeLightsOneSegmentPerThirtyAndPulsesOnlyWhenFull) {
    EXPECT_EQ(LitSegments(0), 0);
    EXPECT_EQ(LitSegments(29), 0);
    EXPECT_EQ(LitSegments(30), 1);
    EXPECT_EQ(LitSegments(359), 11);
    EXPECT_EQ(LitSegments(360), 12);

    // By hudCycle 0..8: dark, dark, base, base, bright, bright, base, base, base.
    const int levels[9] = {100, 100, 150, 150, 200, 200, 150, 150, 150};
    // The first two lines have a full gauge, so the brightness follows hudCycle, on green and blue
    // for attribute 0 and on red and blue for attribute 1. The third has 359, one point short, and
    // must stay at 150 through all nine cycles.
    for (int cycle = 0; cycle < 9; ++cycle) {
        const int l = levels[cycle];
        EXPECT_EQ(GaugeSegmentColour(0, 360, 0, cycle), (Rgb{0, l, l})) << cycle;
        EXPECT_EQ(GaugeSegmentColour(330, 360, 1, cycle), (Rgb{l, 0, l})) << cycle;
        EXPECT_EQ(GaugeSegmentColour(0, 359, 1, cycle), (Rgb{150, 0, 150})) << cycle;
    }
}

TEST_F(HudTest, GaugeShowsTheReleasePowerAndTurns) {
    ShowOnly(kHudGauge);
    struct Case {
        int gauge;
        const char* number;
        int x;
    } cases[] = {{359, "11", 83}, {360, "12", 83}, {299, "9", 89}};
    // The number is the gauge divided by 30 and rounded down: 359 gives 11, 299 gives 9. A single
    // digit starts 6 pixels further right, at 89 instead of 83. All twelve segments are drawn
    // whatever the gauge holds, since unlit ones only change colour.
    for (const Case& c : cases) {
        plat::headless::ClearDrawLog();
        releaseGauge = c.gauge;
        DrawHud();
        const DrawCall* number = TextCall(c.number);
        ASSERT_NE(number, nullptr) << c.gauge;
        EXPECT_EQ(number->x, c.x);
        EXPECT_EQ(number->y, 100);
        const auto segments = std::count_if(DrawLog().begin(), DrawLog().end(), [](const DrawCall& call) {
            return call.op == "rotated" && call.x == 94 && call.y == 110 && call.x2 == 16 && call.y2 == 32;
        });
        EXPECT_EQ(segments, 12);
    }
    // Three draws have run, one per case, and each turned the gauge by 0.5. Such halves are exact
    // in a double, so comparing with == is sound here.
    EXPECT_EQ(gaugeAngle, 1.5);
    // A draw that starts at 360 ends at 0, not at 360.5, so the angle stays bounded.
    gaugeAngle = 360;
    DrawHud();
    EXPECT_EQ(gaugeAngle, 0);
}

// One life value with what the bar must show for it: the colour of the full-width box behind, the
// colour of the box in front and the width of the front one in pixels.
struct LifeBarCase {
    int life;
    int layerColour[3];
    int frontColour[3];
    int frontWidth;
};

TEST_F(HudTest, LifeBarDrawsOneLayerPerThreeHundredSixtyLife) {
    // Static, so that the hook's lambda can read it without a capture, and each case can change
    // the life just by assigning to it.
    static int life = 0;
    worldHooks.targetLife = [](const C_ObjBase&) { return life; };
    C_EffectObj& enemy = enemy_;
    enemy.alive = true;
    lastHitEnemy = &enemy;
    ShowOnly(kHudLifeBar);
    // The bar is 360 pixels wide, one per point of life, and the front box shows the remainder:
    // 721 = 2 × 360 + 1 gives width 1. At 720 the remainder is 0, yet the box is still drawn and
    // the colours stay those of 721. 100000 would leave 280, but past the end of the colour table
    // the front box is full instead.
    const LifeBarCase cases[] = {
        {721, {255, 160, 0}, {255, 255, 0}, 1},
        {720, {255, 160, 0}, {255, 255, 0}, 0},
        {1, {32, 32, 32}, {255, 0, 0}, 1},
        {2160, {5, 199, 92}, {96, 242, 255}, 0},  // the chapter-1 boss: six layers
        {100000, {255, 255, 255}, {0, 0, 0}, 360},  // beyond the table: the last colour, full
    };
    for (const LifeBarCase& c : cases) {
        life = c.life;
        plat::headless::ClearDrawLog();
        DrawHud();
        const std::vector<DrawCall> boxes = Boxes();
        // An assertion rather than an expectation, because the lines below index both boxes.
        ASSERT_EQ(boxes.size(), 2u) << c.life;
        EXPECT_EQ(boxes[0].color, plat::GetColor(c.layerColour[0], c.layerColour[1], c.layerColour[2])) << c.life;
        EXPECT_EQ(boxes[0].x, 220);
        EXPECT_EQ(boxes[0].x2, 580);
        EXPECT_EQ(boxes[0].blendParam, 255);
        EXPECT_EQ(boxes[1].color, plat::GetColor(c.frontColour[0], c.frontColour[1], c.frontColour[2])) << c.life;
        EXPECT_EQ(boxes[1].x2 - boxes[1].x, c.frontWidth) << c.life;
        EXPECT_EQ(boxes[1].y, 40);
        EXPECT_EQ(boxes[1].y2, 45);
    }
}

TEST_F(HudTest, LifeBarOfADeadEnemyFadesWithinEightyFiveFrames) {
    static int life;
    // Assigned apart from the declaration: a static initialiser runs only once, so a repeated run
    // of the test would otherwise begin with the life left at 0.
    life = 500;
    worldHooks.targetLife = [](const C_ObjBase&) { return life; };
    C_EffectObj& enemy = enemy_;
    enemy.alive = true;
    lastHitEnemy = &enemy;
    ShowOnly(kHudLifeBar);
    DrawHud();
    life = 0;
    enemy.alive = false;
    int drawn = 0;
    // Each pass is one drawn frame, and the opacity falls by 3: frame 0 shows 252, frame 83 shows
    // 3, and frame 84 has nothing left to draw. The limit of 100 only keeps the loop finite if the
    // fade never ends.
    for (int frame = 0; frame < 100; ++frame) {
        plat::headless::ClearDrawLog();
        DrawHud();
        const std::vector<DrawCall> boxes = Boxes();
        if (boxes.empty()) break;
        // A dead enemy leaves only the back box, in the colour of the lowest layer. The front box,
        // which a living enemy gets even at width 0, is gone.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].color, plat::GetColor(32, 32, 32));
        EXPECT_EQ(boxes[0].blendParam, 252 - 3 * frame);
        ++drawn;
    }
    EXPECT_EQ(drawn, 84);  // alpha 252 down to 3, the 255 was the living frame's
    lastHitEnemy = nullptr;
    plat::headless::ClearDrawLog();
    DrawHud();
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HudTest, CountersSumTheStagesAndShowUnlimitedLives) {
    ShowOnly(kHudCounters);
    // The figures are split between the running stage and a finished one, so a counter that read
    // only one of them would fail: 1200 + 34 must show as 1,234. Counting entry 0 as well would
    // add its 900.
    currentRecord.absorbed = 1200;
    stageRecords[1].absorbed = 34;
    currentRecord.sakura = 7;
    stageRecords[1].destroyed = 40;
    currentRecord.releases = 3;
    stageRecords[0] = RecordOfNoStage();
    struct Case {
        int lives;
        const char* text;
    // The miss that ends the game leaves -1 lives while the game over runs.
    } cases[] = {{99, "残機：　∞"}, {3, "残機：　3"}, {0, "残機：　0"}, {-1, "残機：　0"}};
    for (const Case& c : cases) {
        lives = c.lives;
        plat::headless::ClearDrawLog();
        DrawHud();
        EXPECT_TRUE(Drew(c.text)) << c.lives;
    }
    // These read the log of the last case, lives -1, because the loop clears it before each draw
    // and not after. That is also why the lives text looked up below is the one with 0.
    EXPECT_TRUE(Drew("吸収：　1,234"));
    EXPECT_TRUE(Drew("桜数：　7"));
    EXPECT_TRUE(Drew("撃破：　40"));
    EXPECT_TRUE(Drew("解放：　3"));
    // 1234 / 50 + 7 / 100 + 40 / 10 + 3 / 10
    EXPECT_TRUE(Drew("春率：　28％"));
    const DrawCall* lifeText = TextCall("残機：　0");
    ASSERT_NE(lifeText, nullptr);
    EXPECT_EQ(lifeText->x, 50);
    EXPECT_EQ(lifeText->y, 520);
}

// The face gives every Latin letter the same width, so values after labels
// padded to one length stand in one column, as the Japanese ones do.
TEST_F(HudTest, EnglishCountersStartTheirValuesInOneColumn) {
    settings_.language = 1;
    ShowOnly(kHudCounters);
    currentRecord.absorbed = 1200;
    for (int lives : {3, 99}) {
        ::lives = lives;
        plat::headless::ClearDrawLog();
        DrawHud();
        int counters = 0;
        for (const DrawCall& call : DrawLog()) {
            if (call.op != "text") continue;
            ++counters;
            // Position 13 is the length of "Spare lives: ". The infinity sign takes several bytes
            // in UTF-8, and find_first_of stops at the first byte that matches any of them, which
            // is where the value starts.
            EXPECT_EQ(call.text.find_first_of("0123456789\u221e"), 13u) << call.text;
        }
        EXPECT_EQ(counters, 6);
    }
    EXPECT_TRUE(Drew("Spare lives: \u221e"));
}

TEST_F(HudTest, TopLineRightAlignsTheScoresAndPrefersTheHigherOne) {
    ShowOnly(kHudTopLine);
    currentRecord.score = 12345;
    struct Case {
        std::uint32_t recorded;
        const char* high;
    } cases[] = {{5000, "12,345"}, {2000000, "2,000,000"}};
    for (const Case& c : cases) {
        // Row 1 is the fixture's difficulty, entry 0 its best score. With 5000 recorded, the
        // running 12,345 is higher and takes its place; 2,000,000 stays.
        settings_.scores[1][0].scoreLow = c.recorded;
        plat::headless::ClearDrawLog();
        DrawHud();
        const std::vector<DrawCall>& log = DrawLog();
        // In the first case both scores read 12,345, so the text alone cannot tell them apart. The
        // side of x = 400 does: the high score ends there and the current score starts beyond it.
        const auto high = std::find_if(log.begin(), log.end(), [&](const DrawCall& call) {
            return call.op == "text" && call.text == c.high && call.x < 400;
        });
        ASSERT_NE(high, log.end()) << c.recorded;
        const DrawCall* score = nullptr;
        for (const DrawCall& call : log)
            if (call.op == "text" && call.text == "12,345" && call.x > 400) score = &call;
        ASSERT_NE(score, nullptr);
        const int font = fonts[kFont18].handle;
        // The start plus the measured width gives the right edge, which must be the same for a
        // short and a long number. The width has to be taken in the font the HUD draws with.
        EXPECT_EQ(high->x + plat::GetTextWidth(c.high, static_cast<int>(std::strlen(c.high)), font),
                  400);
        EXPECT_EQ(score->x + plat::GetTextWidth("12,345", 6, font), 605);
    }
    EXPECT_TRUE(Drew("■熟練"));
}

TEST_F(HudTest, BossTimerShowsWholeSecondsOnlyWhenSwitchedOn) {
    // 1859 / 60 is 30.98, and the fraction is dropped, so 30 is shown. The timer is already
    // running in the first draw, which proves that the switch and not the value hides it.
    bossTimer = 1859;
    ShowOnly(kHudTopLine);
    DrawHud();
    EXPECT_FALSE(Drew("残時間"));
    hudShow[kHudBossTimer] = true;
    DrawHud();
    const DrawCall* seconds = TextCall("30");
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->x, 690);
    EXPECT_TRUE(Drew("残時間"));
}

// The pictures drawn at the portrait's place, with their opacities.
std::vector<std::pair<int, int>> PortraitDraws() {
    std::vector<std::pair<int, int>> draws;
    for (const DrawCall& call : DrawLog())
        if (call.op == "image" && call.x == 550 && call.y == 100)
            draws.emplace_back(call.handle, call.blendParam);
    return draws;
}

TEST_F(HudTest, PortraitCrossFadesOnAnAttributeSwitchUnlessACutInRuns) {
    ResetHud();
    EXPECT_EQ(portraitPanel.mode, kPortraitPlayer);
    EXPECT_EQ(portraitPanel.row, kPlayerPortraitRow);
    EXPECT_TRUE(hudShow[kHudLifeBar]);
    EXPECT_FALSE(hudShow[kHudBossTimer]);
    // A new portrait starts faded out and needs 15 draws to reach 255. The switch below must start
    // from that full picture, which becomes the old one of the cross-fade.
    for (int i = 0; i < 15; ++i) DrawHudBack();
    EXPECT_EQ(portraitPanel.fade, 255);

    player.switchTimer = 15;
    player.targetAttribute = 1;
    NotifyAttributeSwitch();
    EXPECT_EQ(portraitPanel.previousColour, 0);
    EXPECT_EQ(portraitPanel.colour, 1);
    plat::headless::ClearDrawLog();
    DrawHudBack();
    auto draws = PortraitDraws();
    ASSERT_EQ(draws.size(), 2u);
    // The new colour is drawn first, at 0, and the old one after it, at 255. The first draw after
    // the switch therefore still looks like the old portrait alone.
    EXPECT_EQ(draws[0].second, 0);
    EXPECT_EQ(draws[1].second, 255);
    EXPECT_EQ(draws[0].first, GetSystemImageHandle(kPlayerPortraitRow, 1));
    EXPECT_EQ(draws[1].first, GetSystemImageHandle(kPlayerPortraitRow, 0));
    // With the draw above this makes 15, so the next one is the first that shows the new picture
    // alone.
    for (int i = 0; i < 14; ++i) DrawHudBack();
    plat::headless::ClearDrawLog();
    DrawHudBack();
    draws = PortraitDraws();
    ASSERT_EQ(draws.size(), 1u);  // faded in within 15 frames
    EXPECT_EQ(draws[0].second, 255);

    ShowPortrait(kPortraitCutIn, 59, 1);
    // A copy taken before the notice, so the panel can be compared with itself: a running cut-in
    // must not have its colour changed or its fade restarted.
    const PortraitPanel cutIn = portraitPanel;
    NotifyAttributeSwitch();
    EXPECT_EQ(portraitPanel.colour, cutIn.colour);
    EXPECT_EQ(portraitPanel.fade, cutIn.fade);

    ShowPortrait(kPortraitNone, 0, 0);
    plat::headless::ClearDrawLog();
    DrawHudBack();
    EXPECT_TRUE(PortraitDraws().empty());
}

TEST_F(HudTest, ResultsTableListsPlayedAndUnplayedChapters) {
    SetPlayerName(settings_, "Mira");
    // Only this chapter gets figures. The sakura count of 300 has no column in the totals and
    // shows only through the spring rate.
    stageRecords[1] = StageRecord{};
    stageRecords[1].stage = 1;
    stageRecords[1].score = 1234567;
    stageRecords[1].grade = 3;
    stageRecords[1].absorbed = 500;
    stageRecords[1].sakura = 300;
    stageRecords[1].destroyed = 20;
    stageRecords[1].releases = 10;
    stageRecords[1].hitsTaken = 2;
    stageRecords[0] = RecordOfNoStage();
    DrawResultsTable();
    EXPECT_TRUE(Drew("Miraの成績"));
    EXPECT_TRUE(Drew("1,234,567"));
    EXPECT_TRUE(Drew("満開"));
    EXPECT_TRUE(Drew("16％"));  // 300 / 100 + 500 / 50 + 10 / 10 + 20 / 10
    EXPECT_TRUE(Drew("第二章"));
    EXPECT_TRUE(Drew("累計"));
    const std::vector<std::string> texts = DrawnTexts();
    const auto dashes = std::count(texts.begin(), texts.end(), std::string("－"));
    EXPECT_EQ(dashes, 4 * 7);  // chapters 2..5 unplayed
    const DrawCall* total = TextCall("累計");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->y, 430);
    // The totals row repeats the one played chapter's figures.
    std::vector<std::string> totals;
    // The row is found by the height of its label, and x > 300 keeps the five figures on its
    // right: spring rate, absorbed, destroyed, releases and hits. Had entry 0 been added, its 900s
    // would show here.
    for (const DrawCall& call : DrawLog())
        if (call.op == "text" && call.y == total->y && call.x > 300) totals.push_back(call.text);
    EXPECT_EQ(totals, (std::vector<std::string>{"16％", "500", "20", "10", "2"}));

    plat::headless::ClearDrawLog();
    // Mode 2 has a single chapter, so the table must drop both the main chapters and the totals
    // row.
    playMode = 2;
    DrawResultsTable();
    EXPECT_TRUE(Drew("特別章"));
    EXPECT_FALSE(Drew("第一章"));
    EXPECT_FALSE(Drew("累計"));
}

// "Spring rate" is wider than its column: its two words stand above and
// below the row of titles, the one-word titles on it.
TEST_F(HudTest, ResultsTableBreaksAnEnglishTitleTooWideForItsColumn) {
    settings_.language = 1;
    DrawResultsTable();
    const DrawCall* spring = TextCall("Spring");
    const DrawCall* rate = TextCall("rate");
    const DrawCall* absorbed = TextCall("Absorbed");
    // All three are checked before any is dereferenced, since TextCall answers null for a text
    // that was not drawn.
    ASSERT_TRUE(spring && rate && absorbed);
    EXPECT_EQ(spring->x, 380);
    EXPECT_EQ(rate->x, 380);
    EXPECT_EQ(spring->y, absorbed->y - 10);
    EXPECT_EQ(rate->y, absorbed->y + 10);
    EXPECT_EQ(absorbed->y, 190);
}

TEST_F(HudTest, ResultsTableOfAReleaseBattleShowsTimeAndCount) {
    playMode = 3;
    replayPlayback = true;
    // During playback the title takes the name stored in the replay, not the one in the settings.
    std::strcpy(replayBuffer.name, "Zel");
    // 7530 frames at 60 per second are 2 minutes, 5 seconds and 30 frames. The 30 frames left over
    // show as 49 hundredths, not 50. Entry 7 is the stage number of the release battle.
    stageRecords[7].releaseBattleFrames = 2 * 3600 + 5 * 60 + 30;
    stageRecords[7].releaseBattleCount = 104;
    DrawResultsTable();
    EXPECT_TRUE(Drew("Zelの成績"));
    EXPECT_TRUE(Drew("02分05秒49"));
    EXPECT_TRUE(Drew("104"));
    EXPECT_FALSE(Drew("累計"));
    // A global, switched back so that playback does not carry on past this test.
    replayPlayback = false;
}

}  // namespace

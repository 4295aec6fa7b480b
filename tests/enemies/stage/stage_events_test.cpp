// Stage events: one at a time, their lifetimes, their timelines, the chapter
// result and what they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/platform/draw.h"
#include "app/platform/headless/headless.h"
#include "app/system_images.h"
#include "enemies/bullets/bullet_fixture.h"
#include "enemies/stage/stage_events.h"
#include "world/effects.h"
#include "world/hook_recorder.h"
#include "world/object_helpers.h"
#include "world/play_state.h"

namespace {

using plat::headless::DrawCall;
using plat::headless::DrawLog;
using plat::headless::DrawnTexts;

// The running event and the bonus seconds are globals, so both ends of a test clear the event and
// the setup zeroes the seconds. Tests either start an event, which makes it the current one, or
// build one on the stack and update it directly, without the game loop.
class StageEventTest : public BulletTest {
protected:
    void SetUp() override {
        BulletTest::SetUp();
        LoadFonts();
        LoadSystemImages();
        DestroyCurrentEvent();
        clearBonusSeconds = bloomBonusSeconds = 0;
        // The log is cleared after everything is loaded, so tests that draw once can read it from
        // index 0.
        plat::headless::ClearDrawLog();
    }
    void TearDown() override {
        DestroyCurrentEvent();
        gameInProgress = false;
        BulletTest::TearDown();
    }

    // Take a new reference after each start, since a start replaces the running event.
    template <typename Event>
    static Event& Current() {
        Event* event = dynamic_cast<Event*>(currentEvent);
        EXPECT_NE(event, nullptr);
        return *event;
    }
    // Updates until the event answers false; the number of true answers.
    static int FramesOnScreen(C_EventBase& event) {
        // The update that answers false is not counted, so an event with 100 frames on screen
        // needs 101 updates to end. The cap keeps an event that never ends from hanging the test.
        int frames = 0;
        while (event.Update() && frames < 10000) ++frames;
        return frames;
    }
    static int Count(const std::string& op, int blendMode) {
        return static_cast<int>(std::count_if(DrawLog().begin(), DrawLog().end(), [&](const DrawCall& c) {
            return c.op == op && c.blendMode == blendMode;
        }));
    }
    static bool Drew(const std::string& text) {
        const std::vector<std::string> texts = DrawnTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(StageEventTest, EachStartReplacesTheRunningEvent) {
    StartStageTitle();
    C_EventBase* title = currentEvent;
    ASSERT_NE(title, nullptr);
    // Ageing the title first makes the check for age 0 below meaningful: the warning must begin
    // afresh and not take over the title's age.
    for (int i = 0; i < 10; ++i) title->Update();
    StartWarning();
    EXPECT_NE(dynamic_cast<C_EventWarning*>(currentEvent), nullptr);
    EXPECT_EQ(currentEvent->age, 0);
    StartBossText(1, 0);
    StartSpellDeclaration(1, 2, nullptr);
    C_EventSpell& spell = Current<C_EventSpell>();
    EXPECT_EQ(spell.card, 2);
    EXPECT_EQ(spell.alpha, 255);
    StartBloom();
    EXPECT_NE(dynamic_cast<C_EventBloom*>(currentEvent), nullptr);
    StartStageResult();
    EXPECT_NE(dynamic_cast<C_EventResult*>(currentEvent), nullptr);
}

// The bloom answers true for 100 updates. The 101st answers false, and the game loop then drops
// the event and sets the pointer to null, which later updates must accept.
TEST_F(StageEventTest, GameUpdateAdvancesTheEventAndDropsItWhenOver) {
    gameInProgress = true;
    StartBloom();
    for (int frame = 1; frame <= 100; ++frame) {
        GameUpdate();
        ASSERT_NE(currentEvent, nullptr) << frame;
        EXPECT_EQ(currentEvent->age, frame);
    }
    GameUpdate();
    EXPECT_EQ(currentEvent, nullptr);
    GameUpdate();  // nothing to update
    EXPECT_EQ(currentEvent, nullptr);
}

TEST_F(StageEventTest, EventsEndAfterTheirFramesOnScreen) {
    C_EventStareMessage message;
    C_EventStageTitle title;
    C_EventWarning warning;
    C_EventBossText bossText(1, 0);
    C_EventBloom bloom;
    struct Case {
        C_EventBase* event;
        int frames;
    } cases[] = {{&message, 560}, {&title, 601}, {&warning, 300}, {&bossText, 130}, {&bloom, 100}};
    for (const Case& c : cases) EXPECT_EQ(FramesOnScreen(*c.event), c.frames) << typeid(*c.event).name();
}

// Opacity climbs by 1 an update, so it is 254 at age 253 and 255 at age 254. From there it goes
// down one and up one by turns, 255 at even ages and 254 at odd ones. At 300 the fade takes over
// from 254: 253 there, and 248 at 305.
TEST_F(StageEventTest, StageTitleOpacityFlickersBetweenFullAndOneLessUntilItFades) {
    C_EventStageTitle title;
    std::vector<int> alphas;
    for (int a = 0; a <= 305; ++a) {
        title.Update();
        alphas.push_back(title.alpha);
    }
    EXPECT_EQ(alphas[253], 254);
    for (int a = 254; a < 300; ++a) EXPECT_EQ(alphas[a], a % 2 == 0 ? 255 : 254) << a;
    EXPECT_EQ(alphas[300], 253);
    EXPECT_EQ(alphas[305], 248);
    EXPECT_DOUBLE_EQ(title.charScale[0], 1.0);
    EXPECT_GT(title.lineScale, 1.0);  // grows past 1.0 by its last step
}

TEST_F(StageEventTest, WarningFlashesFourAlarmsSeventyFramesApart) {
    C_EventWarning warning;
    std::vector<int> alarmAges;
    for (int a = 0; a < 300; ++a) {
        // The alarm counter is compared across one update, so the recorded age is the one that
        // update ran with. The flash is already down to 251 when that update returns.
        const int before = warning.alarms;
        warning.Update();
        if (warning.alarms != before) {
            alarmAges.push_back(a);
            EXPECT_EQ(warning.flashAlpha, 251);
        }
    }
    EXPECT_EQ(alarmAges, (std::vector<int>{0, 70, 140, 210}));
    EXPECT_NEAR(warning.angle, -60, 1e-9);
}

// An event can be drawn in the frame that creates it, so its constructor has to set values fit for
// drawing. The first update already changes them: opacity from 255 to 64 and stretch from 5 to 4.
TEST_F(StageEventTest, BossTextIsDrawnAtItsInitialValuesBeforeItsFirstUpdate) {
    StartBossText(1, 0);
    C_EventBossText& text = Current<C_EventBossText>();
    currentEvent->Draw();
    const DrawCall& cutIn = DrawLog().back();
    EXPECT_EQ(cutIn.blendParam, 255);
    EXPECT_EQ(cutIn.scale, 5.0);
    EXPECT_EQ(cutIn.x, 802);
    text.Update();
    EXPECT_EQ(text.alpha, 64);
    EXPECT_EQ(text.stretch, 4.0);
    // The ages in these loops mark the phases: by age 20 the stretch has settled at 1 and the band
    // is 55 to each side, and by age 110 the band has closed again.
    for (int a = 1; a <= 20; ++a) text.Update();
    EXPECT_EQ(text.stretch, 1.0);
    EXPECT_EQ(text.bandHalf, 55);
    for (int a = 21; a <= 110; ++a) text.Update();
    EXPECT_EQ(text.bandHalf, 0);
    EXPECT_EQ(text.slide, 50.0);
}

TEST_F(StageEventTest, OnlyASpellDeclarationReactsToClose) {
    C_EventWarning warning;
    // A warning that was told to close must still last its full 300 frames.
    warning.Close();
    EXPECT_EQ(FramesOnScreen(warning), 300);

    C_EffectObj boss;  // any object stands in for the boss
    boss.baseColor = 1;
    C_EventSpell spell(1, 0, &boss);
    // Fifty updates bring the declaration to its settled size, so the count after Close measures
    // the closing alone and none of the opening.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(spell.Update());
    EXPECT_EQ(spell.stretch, 1.0);
    spell.Close();
    EXPECT_EQ(FramesOnScreen(spell), 16);  // with the frame of the call, 17
}

// The bonus is seconds × 100,000, multiplied by the bloom seconds when there are any: 20 × 100,000
// × 3 = 6,000,000. The last case makes 3,000,000,000, which does not fit in 32 signed bits, and
// wraps to 3,000,000,000 - 4,294,967,296 = -1,294,967,296.
TEST_F(StageEventTest, ResultBonusUsesThirtyTwoBitArithmetic) {
    struct Case {
        int clear, bloom;
        std::int32_t bonus;
    } cases[] = {{25, 0, 2500000}, {0, 12, 0}, {20, 3, 6000000}, {1000, 30, -1294967296}};
    for (const Case& c : cases) {
        clearBonusSeconds = c.clear;
        bloomBonusSeconds = c.bloom;
        C_EventResult result;
        result.Update();
        EXPECT_EQ(result.bonus, c.bonus) << c.clear << " " << c.bloom;
    }
}

// 350 updates run ages 0 to 349, so the score is still untouched; the next one runs age 350 and
// pays. Ten seconds give 1,000,000 on top of the 1,000 already scored. The extra life stops at 99.
TEST_F(StageEventTest, ResultAddsTheBonusAndALifeAtThreeHundredFifty) {
    struct Case {
        int lives, after;
    } cases[] = {{2, 3}, {99, 99}};
    for (const Case& c : cases) {
        lives = c.lives;
        currentRecord.score = 1000;
        clearBonusSeconds = 10;
        C_EventResult result;
        for (int a = 0; a < 350; ++a) result.Update();
        EXPECT_EQ(currentRecord.score, 1000);
        result.Update();
        EXPECT_EQ(currentRecord.score, 1001000);
        EXPECT_EQ(lives, c.after);
    }
}

TEST_F(StageEventTest, ResultEndsTheStageOnceOnDecideFromAge501) {
    // The recorder has to be in place before the result runs, because it collects the stage-end
    // calls the test counts.
    HookRecorder& hooks = HookRecorder::Install();
    playMode = 0;
    stageIndex = 1;
    StartStageResult();
    C_EventResult& result = Current<C_EventResult>();
    for (int a = 0; a <= 500; ++a) {
        // The key is held again before each update. Holding it through ages 0 to 500 must do
        // nothing, and holding it on past 501 must end the stage once and not once a frame.
        Hold({Action::decide});
        ASSERT_TRUE(result.Update());
    }
    EXPECT_TRUE(hooks.results.empty());
    for (int a = 501; a < 520; ++a) {
        Hold({Action::decide});
        ASSERT_TRUE(result.Update());  // it stays until something replaces it
    }
    EXPECT_EQ(hooks.results, std::vector<int>{1});
    EXPECT_EQ(currentEvent, &result);
}

// The bullet appears after age 4, so the updates for ages 5 to 9 must leave it alone and the one
// for age 10 must start its fade. The second bullet appears after age 100 has run, past the last
// erasing step.
TEST_F(StageEventTest, ResultErasesBulletsEveryTenFramesUntilAgeOneHundred) {
    C_EventResult result;
    for (int a = 0; a < 5; ++a) result.Update();
    SpawnBullet(0, 30, 0, 300, 300, 90, 1, 0);
    for (int a = 5; a < 10; ++a) result.Update();
    EXPECT_FALSE(bulletPool.slots[0].fading);
    result.Update();
    EXPECT_TRUE(bulletPool.slots[0].fading);
    // This empties the pool so that the second bullet lands in slot 0 again, where the last check
    // looks.
    KillBullets();
    for (int a = 11; a < 101; ++a) result.Update();
    SpawnBullet(0, 30, 0, 300, 300, 90, 1, 0);
    for (int a = 101; a < 200; ++a) result.Update();
    EXPECT_FALSE(bulletPool.slots[0].fading);
}

// The steps must stay in rising order of age, since the one event is only updated forwards. A row
// listed as hidden in one step is shown in the next, which pins its opening between the two ages.
// With 42 seconds and no bloom the total is 42 × 100,000 = 4,200,000.
TEST_F(StageEventTest, ResultShowsEachRowOnceItsBarIsOpen) {
    clearBonusSeconds = 42;
    bloomBonusSeconds = 0;
    C_EventResult result;
    struct Step {
        int age;
        std::vector<std::string> shown, hidden;
    } steps[] = {
        {100, {}, {"戦歴"}},
        {105, {"戦歴"}, {"残時間"}},
        {155, {"残時間", "42秒"}, {"弾幕開花"}},
        {305, {"弾幕開花", "0点", "追加得点", "4,200,000", "成績"}, {"－"}},
        {352, {"－"}, {}},
    };
    for (const Step& s : steps) {
        while (result.age < s.age) result.Update();
        // Without this, text drawn in an earlier step would count as shown in this one.
        plat::headless::ClearDrawLog();
        result.Draw();
        for (const std::string& t : s.shown) EXPECT_TRUE(Drew(t)) << s.age << " " << t;
        for (const std::string& t : s.hidden) EXPECT_FALSE(Drew(t)) << s.age << " " << t;
    }
}

TEST_F(StageEventTest, BloomDrawsTenInvertedBarsAndItsCharactersInBetween) {
    C_EventBloom bloom;
    // After ten updates each bar is 50 wide and the six characters are drawn; after sixty the
    // characters must be gone.
    for (int a = 0; a < 10; ++a) bloom.Update();
    bloom.Draw();
    EXPECT_EQ(Count("box", plat::kBlendInvertDest), 10);
    EXPECT_EQ(DrawLog()[0].x2 - DrawLog()[0].x, 50);
    EXPECT_EQ(Count("rotated", plat::kBlendNone), 6);
    for (int a = 10; a < 60; ++a) bloom.Update();
    plat::headless::ClearDrawLog();
    bloom.Draw();
    EXPECT_EQ(Count("rotated", plat::kBlendNone), 0);
}

// The gap after 400 updates is 89 + 6 × 39 = 323. The left part of the field cover therefore ends
// at x 400 - 323 = 77 and the right part begins at 400 + 323 = 723.
TEST_F(StageEventTest, OpeningMessageOpensTheFieldFromTheMiddle) {
    C_EventStareMessage message;
    for (int a = 0; a < 400; ++a) message.Update();
    EXPECT_EQ(message.gap, 89 + 6 * 39);
    // 64 steps of 4 take 256 from 255, which leaves -1: the step from 3 still runs because 3 is
    // not below 0.
    EXPECT_EQ(message.lineAlpha[0], -1);  // full, then down by 4 while not below 0
    EXPECT_EQ(message.lineAlpha[2], 255);
    message.Draw();
    const std::vector<DrawCall>& log = DrawLog();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1].x2, 400 - message.gap);
    EXPECT_EQ(log[2].x, 400 + message.gap);
    // These updates take the message to the last of its 560 frames on screen, where the screen
    // opacity is down to 5.
    for (int a = 400; a < 560; ++a) message.Update();
    EXPECT_EQ(message.screenAlpha, 5);
}

// The English card plate lies across the field's top, and must clear the
// enemy life bar (y 40..45) that the boss's hits keep lit under it.
TEST_F(StageEventTest, AnEnglishCardPlateStartsBelowTheLifeBar) {
    settings_.language = 1;
    // The images are loaded again after the language changes, because the setting alone does not
    // replace those already loaded.
    LoadSystemImages();
    C_EffectObj boss;
    C_EventSpell spell(1, 0, &boss);
    for (int a = 0; a < 10; ++a) spell.Update();
    spell.Draw();
    int plates = 0;
    for (const DrawCall& call : DrawLog()) {
        if (call.op != "rotated") continue;
        ++plates;
        // For a rotated picture, y is where its centre point goes and y2 is that point's height
        // within the picture, so y - y2 × scaleY is the top edge. The life bar ends at 45, so 46
        // is the first free row.
        EXPECT_GE(call.y - call.y2 * call.scaleY, 46) << "the plate's top";
    }
    EXPECT_EQ(plates, 2);  // the names and their glow
}

// The subtitle's mirror at the top is upside down; English also shows it the
// right way up, Japanese keeps its one mirrored copy.
TEST_F(StageEventTest, TheEnglishChapterSubtitleIsAlsoDrawnUpright) {
    // The language number is also the expected count of upright copies: 0 for Japanese and 1 for
    // English. The mirrored copy must be there once in both.
    for (std::uint8_t language : {0, 1}) {
        settings_.language = language;
        LoadSystemImages();
        C_EventStageTitle title;
        for (int a = 0; a < 200; ++a) title.Update();
        plat::headless::ClearDrawLog();
        title.Draw();
        int upright = 0, mirrored = 0;
        for (const DrawCall& call : DrawLog()) {
            // The handle is fetched again for each call because the images are reloaded for each
            // language. Other rotated pictures of the title are skipped, so only the subtitle's
            // copies are counted and held inside the field.
            if (call.op != "rotated" || call.handle != GetSystemImageHandle(21, 1)) continue;
            (call.angle == 0 ? upright : mirrored) += 1;
            EXPECT_GE(call.y - 16, kFieldTop);
            EXPECT_LE(call.y + 16, kFieldBottom);
        }
        EXPECT_EQ(mirrored, 1) << int{language};
        EXPECT_EQ(upright, language) << int{language};
    }
}

}  // namespace

// The three endings, driven frame by frame, and the path that leads to them.
#include <algorithm>
#include <string>
#include <vector>

#include "app/game_texts.h"
#include "app/platform/text.h"

#include "app/platform/headless/headless.h"
#include "in_game_fixture.h"
#include "scenes/ending_scenes.h"
#include "scenes/game_end_dialogs.h"

namespace headless = plat::headless;

namespace {

using EndingTest = InGameTest;

// 1750 updates of opening texts, five picture steps of 750 and 900 to close make 6400 updates at
// normal speed.
constexpr int kGoodEndingFrames = 1750 + 5 * 750 + 900;

// Updates `scene` until it has asked for the result; answers the updates.
int UpdatesUntilResult(C_BaseScene& scene, int limit) {
    // Counts from 1, so the answer includes the update that made the request; -1 means the limit
    // passed without one. The request stays in menuSystem.next, and a caller that runs another
    // ending must clear it first.
    for (int n = 1; n <= limit; ++n) {
        scene.Update();
        if (dynamic_cast<C_Result*>(menuSystem.next)) return n;
    }
    return -1;
}

// Full-width characters of the narrative the scene shows now.
int CharactersShown(C_BaseScene& scene) {
    headless::ClearDrawLog();
    scene.Draw();
    int characters = 0;
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a three-byte character
    // such as "長" adds 1.
    for (const std::string& text : headless::DrawnTexts())
        for (unsigned char c : text) characters += (c & 0xc0) != 0x80;
    return characters;
}

// A count of 1 is a fresh press, 5 a key already down for a while, 0 a released one. The endings
// tell the first two apart.
void HoldDecide(bool held) { input.counts[Action::decide] = held ? 5 : 0; }
void PressDecide() { input.counts[Action::decide] = 1; }

}  // namespace

TEST_F(EndingTest, TheBadEndingTakesDecideFromItsFrame200) {
    C_BadEnding ending(&menuSystem);
    // Decide is pressed anew on each of updates 0 to 199 and must be ignored every time; the same
    // press on the next update is taken.
    for (int frame = 0; frame < 200; ++frame) {
        PressDecide();
        ending.Update();
    }
    EXPECT_EQ(menuSystem.next, nullptr);
    EXPECT_GT(CharactersShown(ending), 0);
    PressDecide();
    ending.Update();
    EXPECT_NE(dynamic_cast<C_Result*>(menuSystem.next), nullptr);
}

TEST_F(EndingTest, TheGoodEndingHurriesSixfoldOnlyForThoseWhoHaveSeenIt) {
    struct Case {
        int progress;
        bool held;
        int updates;
    };
    // Progress 6 is what the ending itself leaves behind, so it marks a player who has seen it. At
    // six frames an update, 1066 updates reach only 6396 of 6400, hence the rounding up: 6405 / 6
    // = 1067.
    const Case cases[] = {
        {5, true, kGoodEndingFrames},
        {6, false, kGoodEndingFrames},
        {6, true, (kGoodEndingFrames + 5) / 6},
    };
    for (const Case& c : cases) {
        systemData->progress = c.progress;
        // Read afresh for each case, because every ending run to its end adds one and the count
        // carries over to the next case.
        const int clears = systemData->clearCounts[difficulty];
        C_GoodEnding ending(&menuSystem);
        HoldDecide(c.held);
        EXPECT_EQ(UpdatesUntilResult(ending, kGoodEndingFrames + 10), c.updates) << c.progress << c.held;
        EXPECT_EQ(systemData->progress, 6);
        EXPECT_EQ(systemData->clearCounts[difficulty], clears + 1);
        // Takes the requested result out of menuSystem.next. Left there, it would end the next
        // case's count at 1.
        menuSystem.SwitchPendingScene();
    }
}

TEST_F(EndingTest, EachStepOfTheGoodEndingShowsItsPictureAndTexts) {
    struct Step {
        int frames;           // updates from the start of the ending
        const char* picture;  // drawn centred
        const char* text;     // a text sheet (its last cell), and where its top-left corner goes
        double x, y;
    };
    // Each step is sampled 400 updates into its 750: the first at update 2150, the last at 5150.
    const Step steps[] = {
        {1750 + 400, "ED_Graphic1.png", "ED_Text1.png", -30, 520},
        {1750 + 750 + 400, "ED_Graphic2.png", "ED_Text2.png", 10, 30},
        {1750 + 2 * 750 + 400, "ED_Graphic3.png", "ED_Text3.png", 430, 450},
        {1750 + 3 * 750 + 400, "ED_Graphic4.png", "ED_Text4.png", 550, 230},
        {1750 + 4 * 750 + 400, "ED_Graphic5.png", "ED_Text5.png", 20, 50},
    };
    systemData->progress = 5;
    C_GoodEnding ending(&menuSystem);
    HoldDecide(false);
    int done = 0;
    for (const Step& step : steps) {
        // `done` carries over between steps, since one ending plays through them all: 2150 updates
        // for the first, then 750 more for each.
        for (; done < step.frames; ++done) ending.Update();
        headless::ClearDrawLog();
        ending.Draw();
        bool picture = false, text = false;
        for (const auto& call : headless::DrawLog()) {
            const std::string path = headless::ImagePath(call.handle);
            picture |= call.op == "rotated" && call.x == 400 && call.y == 300 && path.ends_with(step.picture);
            // Cells of a sheet carry no path of their own.
            text |= call.op == "image" && call.x == step.x && call.y == step.y && call.handle > 0 &&
                    (path.empty() || path.ends_with(step.text));
        }
        EXPECT_TRUE(picture) << step.picture;
        EXPECT_TRUE(text) << step.text;
    }
}

TEST_F(EndingTest, AReplaysGoodEndingStopsAfterItsOpeningTexts) {
    StartPlaying(0, 1, 3);
    ASSERT_TRUE(replayPlayback);
    systemData->progress = 5;
    C_GoodEnding ending(&menuSystem);
    HoldDecide(false);
    // The limit is the whole ending, so one that failed to stop early would answer 6400 here
    // instead of 1750. Progress then stays at 5, where a live game's ending would raise it to 6.
    EXPECT_EQ(UpdatesUntilResult(ending, kGoodEndingFrames), 1750);
    EXPECT_EQ(systemData->progress, 5);
}

TEST_F(EndingTest, TheNarrativeWaitsAtEachSentenceForAFreshDecide) {
    C_ExEnding ending(&menuSystem);
    HoldDecide(false);
    // Nothing is typed during these 1050 updates; the one after them shows the first character.
    for (int i = 0; i < 500 + 550; ++i) ending.Update();
    ending.Update();
    EXPECT_EQ(CharactersShown(ending), 1);  // the first page types itself out

    // One character an update: nine here and one with the press make 11.
    for (int i = 0; i < 9; ++i) ending.Update();
    PressDecide();  // between two stops: nothing happens
    ending.Update();
    HoldDecide(false);
    EXPECT_EQ(CharactersShown(ending), 11);
    // Only 21 more characters are needed to reach 32, so the other updates show that the text
    // really waits.
    for (int i = 0; i < 100; ++i) ending.Update();
    EXPECT_EQ(CharactersShown(ending), 32);  // the end of the first sentence
    HoldDecide(true);  // held, not pressed
    for (int i = 0; i < 10; ++i) ending.Update();
    EXPECT_EQ(CharactersShown(ending), 32);
    PressDecide();
    ending.Update();
    HoldDecide(false);
    for (int i = 0; i < 200; ++i) ending.Update();
    EXPECT_EQ(CharactersShown(ending), 89);

    // Every page to its end, one press per stop.
    const int stopsLeft = 2 + 5 + 3 + 3;  // 89 and 124 of this page, then the others
    // The bound of 20 ends the loop even if the narrative never asks for its result. The 200
    // updates after each press are enough to type up to the next stop.
    int presses = 0;
    while (!dynamic_cast<C_Result*>(menuSystem.next) && presses < 20) {
        PressDecide();
        ending.Update();
        HoldDecide(false);
        for (int i = 0; i < 200; ++i) ending.Update();
        ++presses;
    }
    EXPECT_EQ(presses, stopsLeft);
    EXPECT_EQ(systemData->progress, 7);
}

TEST_F(EndingTest, TheSpecialChapterEndsInTheNarrativeAndItsResult) {
    StartPlaying(2);  // the special chapter, stage 6
    ASSERT_EQ(stageIndex, 6);
    FinishStage();
    EXPECT_EQ(pendingTransition.code, kTransitionExEnding);
    EXPECT_EQ(screenFade.mode, 2);
    Frames(1);  // the command runs this frame, replacing the fade-out
    EXPECT_EQ(screenFade.mode, 1);
    EXPECT_FALSE(gameInProgress);
    // Stage 6 sets bit 5, one below its number.
    EXPECT_EQ(systemData->noAttackChapters, 1 << 5);
    Frames(1);
    ExpectCurrent<C_ExEnding>();
    // The same 1050 updates before the text, then 40 for the first sentence's 32 characters, so
    // the press below meets a stop.
    Frames(1050 + 40);
    EXPECT_TRUE(Shows("長く厳しい冬が終わる頃、"));
    Press(key::kZ);
    // Starts at 1 because the press above took the first of the 14 stops.
    for (int stop = 1; stop < 3 + 5 + 3 + 3; ++stop) {
        Frames(160);
        Press(key::kZ);
    }
    ExpectCurrent<C_Result>();
    EXPECT_EQ(systemData->progress, 7);
    // The result takes 51 frames to fade in, and a press before that would not close it; the
    // second 51 fade it out.
    Frames(51);
    Press(key::kZ);
    Frames(51);
    ExpectCurrent<C_SaveAsk>();
}

TEST_F(EndingTest, TheEnglishNarrativeStopsAtTheEndsOfItsLines) {
    systemData->language = 1;
    std::vector<std::string> lines;
    // Walks the ids as numbers, so the narrative's lines must stay consecutive in TextId, in page
    // order.
    for (int id = kTxExPage0Line0; id <= kTxExPage3Line4; ++id)
        lines.push_back(text::ToUtf8(TextIn(static_cast<TextId>(id), Language::kEnglish)));
    C_ExEnding ending(&menuSystem);
    HoldDecide(false);
    for (int i = 0; i < 500 + 550; ++i) ending.Update();
    int stops = 0;
    while (!dynamic_cast<C_Result*>(menuSystem.next) && stops < 20) {
        for (int i = 0; i < 300; ++i) ending.Update();
        headless::ClearDrawLog();
        ending.Draw();
        const auto shown = headless::DrawnTexts();
        ASSERT_FALSE(shown.empty());
        // The last text drawn is the line being typed. A stop in mid-line would leave only part of
        // it, which matches no whole line in the list.
        EXPECT_NE(std::find(lines.begin(), lines.end(), shown.back()), lines.end())
            << "stop " << stops << " cuts \"" << shown.back() << "\"";
        PressDecide();
        ending.Update();
        HoldDecide(false);
        ++stops;
    }
    EXPECT_EQ(stops, 3 + 5 + 3 + 3);
    systemData->language = 0;
}

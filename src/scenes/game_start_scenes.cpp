/*
 * Lets the player set up a game and starts it, from the main game, practice or the secret mode.
 * The first two edit startChoices in place, so a choice outlives the scene even when the player
 * goes back, and they copy it into systemData only at the moment of starting. The inherited
 * counter drives the typed texts; moving to another row resets it, so the text for that row is
 * typed afresh. Each scene makes sure that a start and a return to the menu can't both happen in
 * one frame.
 */
#include "game_start_scenes.h"

#include <algorithm>

#include "app/difficulty_names.h"
#include "app/game_texts.h"
#include "app/system_data.h"
#include "app/text_format.h"
#include "card_practice_scenes.h"
#include "game_link.h"
#include "help_line.h"
#include "how_to_play.h"
#include "main_menu.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "typewriter.h"

StartChoices startChoices;

namespace {

constexpr int kUnlimitedLives = 99;
// Rows of the practice menu. kRowCards is also the cursor's upper limit, so it has to stay the
// last row.
constexpr int kRowStart = 3, kRowCards = 4;

// The prompt and one line per difficulty, used by both the main game and practice.
constexpr TextId kDifficultyLines[4] = {kTxChooseDifficulty, kTxAboutDifficulty0, kTxAboutDifficulty1,
                                        kTxAboutDifficulty2};


// The array reference makes callers pass exactly three positions, one for each difficulty 0..2.
void DrawDifficultyNames(const int (&xs)[3], int y, FontIndex font) {
    for (int d = 0; d < 3; ++d) DrawMenuText(xs[d], y, DifficultyName(d), font);
}

// How far the box around a difficulty name reaches past its x: `least`, or
// further for a wider name.
int NameBoxWidth(int difficulty, FontIndex font, int margin, int least) {
    // With a margin of 2 and a least width of 70, a name 60 wide gets 70 and one 90 wide gets 92.
    return std::max(least, MenuTextWidth(DifficultyName(difficulty), font) + margin);
}

// The practice values start at 230, or further right where a row label is
// too wide to end before them.
int PracticeValueX() {
    static constexpr TextId kLabels[] = {kTxPracticeDifficulty, kTxPracticeLives, kTxPracticeChapter, kTxStart};
    int widest = 0;
    for (TextId label : kLabels) widest = std::max(widest, MenuTextWidth(Tx(label), kFont26));
    // Labels start at 100 and keep a gap of 14. A widest label of 110 would give 224, so 230
    // holds; one of 150 moves the values to 264.
    return std::max(230, 100 + widest + 14);
}

}  // namespace

void C_Game::Update() {
    // Row first, then value, then decide: a change made in the same frame as decide is already
    // part of the game that starts.
    if (MoveWithUpDown(0, 1, cursor)) counter = 0;
    if (cursor == 0)
        MoveWithLeftRight(0, 2, startChoices.gameDifficulty);
    else
        MoveWithLeftRight(0, 9, startChoices.gameLives);
    counter = std::min(counter + 1, 99);
    // A start wins over a back pressed in the same frame: the game must not
    // begin under the menu.
    if (Pressed(Action::decide)) {
        // The settings must be written before the start is requested, since the call itself passes
        // neither difficulty nor lives.
        systemData->difficulty = startChoices.gameDifficulty;
        systemData->startingLives = startChoices.gameLives;
        StartGameAfterTheRules(changer, 0, 0);
    } else if (Pressed(Action::back)) {
        ReturnToMenu(changer, 1.5);
    }
}

void C_Game::Draw() {
    DrawHeading(Tx(kTxHeadGame));
    static constexpr TextId kFlavour[3] = {kTxGameFlavour0, kTxGameFlavour1, kTxGameFlavour2};
    DrawTypewriterLines(100, 100, TextsOf(kFlavour).data(), 3, counter);

    static const int kNameX[3] = {167, 367, 577};
    DrawDifficultyNames(kNameX, 282, kFont34);
    const int x = kNameX[startChoices.gameDifficulty];
    const int w = NameBoxWidth(startChoices.gameDifficulty, kFont34, 2, 70);
    // The inner box marks the chosen difficulty at all times; the outer one, 10 wider on every
    // side, shows that this row has the cursor.
    DrawWhiteBox(x - 2, 280, x + w, 320, false);
    if (cursor == 0) DrawWhiteBox(x - 12, 270, x + w + 10, 330, false);

    DrawTypewriterString(100, 400, Tx(kTxGameLives), counter);
    DrawMenuText(120, 460, Tx(kTxGameLivesRow), kFont18);
    const int n = startChoices.gameLives;
    // The digits are drawn as one string, so the box relies on their spacing of 36. For 2 lives it
    // runs from 189 to 213. A changed text or font needs this number adjusted.
    DrawWhiteBox(117 + 36 * n, 455, 141 + 36 * n, 485, false);
    if (cursor == 1) DrawWhiteBox(112 + 36 * n, 450, 146 + 36 * n, 490, false);

    DrawTypewriterLines(500, 400, TextsOf(kDifficultyLines).data(), 4, counter);
    DrawHelpLine(Tx(kTxGameHelp), Tx(kTxStart), Tx(kTxBack));
}

// `row` lets a caller open the menu on a given row. The cursor belongs to the base class, so it is
// set in the body and not in the initialiser list.
C_Practice::C_Practice(ISceneChanger* changer, int row) : C_BaseScene(changer) { cursor = row; }

// Saving here covers every way out of the scene, starting a game as well as going back.
C_Practice::~C_Practice() { SaveSystemData(*systemData); }

void C_Practice::Update() {
    if (MoveWithUpDown(0, kRowCards, cursor)) counter = 0;
    bool started = false;
    switch (cursor) {
        case 0:
            MoveWithLeftRight(0, 2, startChoices.practiceDifficulty);
            break;
        case 1:
            MoveWithLeftRight(0, 9, startChoices.practiceLives);
            break;
        case 2:
            // The lower and upper limits are equal, so the chapter stays at 1.
            MoveWithLeftRight(1, 1, startChoices.practiceChapter);
            break;
        case kRowCards:
            if (!Pressed(Action::decide)) break;
            // Difficulty and lives aren't written to the settings on this path; that happens only
            // in the start row.
            changer->ChangeScene(new C_CardPractice(changer), 400, 300, -1.0, -1, 1);
            started = true;
            break;
        // Row 3, the start row. Decide does nothing on the three rows above it.
        default:
            if (!Pressed(Action::decide)) break;
            // Clears a card picked earlier; otherwise the practice would begin at that card and
            // not at the start of the chapter.
            ChoosePracticeCard(-1);
            systemData->difficulty = startChoices.practiceDifficulty;
            systemData->startingLives =
                startChoices.practiceLives == 9 ? kUnlimitedLives : startChoices.practiceLives;
            systemData->practiceChapter = startChoices.practiceChapter;
            StartGameAfterTheRules(changer, 1, startChoices.practiceChapter);
            started = true;
            break;
    }
    // `started` keeps a back press in the same frame from sending the player to the menu on top of
    // a start.
    if (!started && Pressed(Action::back)) ReturnToMenu(changer, -1.0);
    counter = std::min(counter + 1, 99);
}

void C_Practice::Draw() {
    DrawHeading(Tx(kTxHeadPractice));
    DrawMenuText(100, 150, Tx(kTxPracticeDifficulty), kFont26);
    DrawMenuText(100, 200, Tx(kTxPracticeLives), kFont26);
    DrawMenuText(100, 250, Tx(kTxPracticeChapter), kFont26);
    DrawMenuText(100, 300, Tx(kTxStart), kFont26);
    DrawMenuText(100, 350, Tx(kTxPracticeCards), kFont26);

    static const int kNameX[3] = {350, 450, 550};
    DrawDifficultyNames(kNameX, 150, kFont26);
    const int x = kNameX[startChoices.practiceDifficulty];
    DrawWhiteBox(x - 5, 148, x + NameBoxWidth(startChoices.practiceDifficulty, kFont26, 4, 56), 181, false);

    const int valueX = PracticeValueX();
    DrawMenuText(valueX, 200, Tx(kTxPracticeLivesRow), kFont26);
    const int n = startChoices.practiceLives;
    // Same idea as in the main game, with a spacing of 52: at valueX 230, 2 lives are boxed from
    // 329 to 365.
    DrawWhiteBox(valueX - 5 + 52 * n, 198, valueX + 31 + 52 * n, 231, false);

    const char* chapter1 = Tx(kTxPracticeChapter1);
    DrawMenuText(valueX, 250, chapter1, kFont26);
    const int c = startChoices.practiceChapter;
    // For chapter 1 this is valueX - 5, in line with the left edge of the lives box at 0.
    const int chapterLeft = valueX - 109 + 104 * c;
    DrawWhiteBox(chapterLeft, 248, chapterLeft + std::max(87, MenuTextWidth(chapter1, kFont26) + 9), 281, false);

    // Underlines the row with the cursor: rows are 50 apart from y = 150, and the line lies 30
    // below the row's top.
    DrawWhiteLine(50, 180 + 50 * cursor, 750, 180 + 50 * cursor);

    // Kept in a local because kRowLines points into it until the text is drawn.
    const auto difficulty = TextsOf(kDifficultyLines);
    const char* const lives[4] = {Tx(kTxPracticeLivesLine0), Tx(kTxPracticeLivesLine1), Tx(kTxPracticeLivesLine2),
                                  ""};
    const char* const chapter[1] = {Tx(kTxPracticeChapterLine)};
    const char* const start[1] = {Tx(kTxMenuPractice)};
    const char* const cards[1] = {Tx(kTxPracticeCardsLine)};
    const char* const* const kRowLines[5] = {difficulty.data(), lives, chapter, start, cards};
    // Must match the lengths of the arrays above, in row order; a larger count would read past an
    // array's end.
    const int kRowLineCounts[5] = {4, 4, 1, 1, 1};
    DrawTypewriterLines(500, 400, kRowLines[cursor], kRowLineCounts[cursor], counter);

    // Null on the value rows, where decide has no effect, so the help line leaves that part out.
    const char* decide = cursor == kRowStart ? Tx(kTxStart) : cursor == kRowCards ? Tx(kTxDecide) : nullptr;
    DrawHelpLine(Tx(kTxHelpItem), decide, Tx(kTxBack));
}

void C_SiyokuGame::Update() {
    counter = std::min(counter + 1, 999);
    // Starts directly, without the rules step the other two go through and without touching the
    // settings.
    if (Pressed(Action::decide))
        changer->RequestGameStart(4, 0, -1);
    else if (Pressed(Action::back))
        ReturnToMenu(changer, 1.5);
}

void C_SiyokuGame::Draw() {
    DrawHeading(Tx(kTxHeadSecret));
    DrawHelpLine(nullptr, Tx(kTxStart), Tx(kTxBack));
    // Both counts are read at index 7. The formatted strings are held in locals so that their
    // characters outlive the draw calls.
    const std::string tries = FormatText(Tx(kTxTries), systemData->playCounts[7]);
    const std::string clears = FormatText(Tx(kTxClears), systemData->clearCounts[7]);
    DrawTypewriterString(100, 500, tries.c_str(), counter);
    DrawTypewriterString(100, 525, clears.c_str(), counter);
}

#include "game_start_scenes.h"

#include <algorithm>

#include "app/difficulty_names.h"
#include "app/platform/text.h"
#include "app/system_data.h"
#include "app/text_format.h"
#include "help_line.h"
#include "main_menu.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "typewriter.h"

StartChoices startChoices;

namespace {

constexpr int kUnlimitedLives = 99;

const char* const* DifficultyLines() {
    static const char* const kLines[4] = {
        SJ("難易度を選択します。"),
        SJ("初心　：　全ての人へ"),
        SJ("熟練　：　慣れた方へ"),
        SJ("狂気　：　親愛なる貴方へ"),
    };
    return kLines;
}

void DrawDifficultyNames(const int (&xs)[3], int y, FontIndex font) {
    for (int d = 0; d < 3; ++d) DrawMenuText(xs[d], y, DifficultyName(d), font);
}

}  // namespace

void C_Game::Update() {
    if (MoveWithUpDown(0, 1, cursor)) counter = 0;
    if (cursor == 0)
        MoveWithLeftRight(0, 2, startChoices.gameDifficulty);
    else
        MoveWithLeftRight(0, 9, startChoices.gameLives);
    counter = std::min(counter + 1, 99);
    // A start wins over a back pressed in the same frame: the game must not
    // begin under the menu.
    if (Pressed(Action::decide)) {
        systemData->difficulty = startChoices.gameDifficulty;
        systemData->startingLives = startChoices.gameLives;
        changer->RequestGameStart(0, 0, -1);
    } else if (Pressed(Action::back)) {
        ReturnToMenu(changer, 1.5);
    }
}

void C_Game::Draw() {
    DrawHeading(SJ("■本編"));
    static const char* const kFlavour[3] = {
        SJ("花は未だ蕾のままです。"),
        SJ("白と黒の弾を受け止めて、蕾に春を届けてください。"),
        SJ("満開の桜を咲かせてみせましょう。"),
    };
    DrawTypewriterLines(100, 100, kFlavour, 3, counter);

    static const int kNameX[3] = {167, 367, 577};
    DrawDifficultyNames(kNameX, 282, kFont34);
    const int x = kNameX[startChoices.gameDifficulty];
    DrawWhiteBox(x - 2, 280, x + 70, 320, false);
    if (cursor == 0) DrawWhiteBox(x - 12, 270, x + 80, 330, false);

    DrawTypewriterString(100, 400, SJ("初期残機を設定します。"), counter);
    DrawMenuText(120, 460, SJ("無　一　二　三　四　五　六　七　八　九"), kFont18);
    const int n = startChoices.gameLives;
    DrawWhiteBox(117 + 36 * n, 455, 141 + 36 * n, 485, false);
    if (cursor == 1) DrawWhiteBox(112 + 36 * n, 450, 146 + 36 * n, 490, false);

    DrawTypewriterLines(500, 400, DifficultyLines(), 4, counter);
    DrawHelpLine(SJ("↑↓：項目選択　←→：難易度・残機設定"), SJ("開始"), SJ("戻る"));
}

C_Practice::~C_Practice() { SaveSystemData(*systemData); }

void C_Practice::Update() {
    if (MoveWithUpDown(0, 3, cursor)) counter = 0;
    bool started = false;
    switch (cursor) {
        case 0:
            MoveWithLeftRight(0, 2, startChoices.practiceDifficulty);
            break;
        case 1:
            MoveWithLeftRight(0, 9, startChoices.practiceLives);
            break;
        case 2:
            MoveWithLeftRight(1, 1, startChoices.practiceChapter);
            break;
        default:
            if (!Pressed(Action::decide)) break;
            systemData->difficulty = startChoices.practiceDifficulty;
            systemData->startingLives =
                startChoices.practiceLives == 9 ? kUnlimitedLives : startChoices.practiceLives;
            systemData->practiceChapter = startChoices.practiceChapter;
            changer->RequestGameStart(1, startChoices.practiceChapter, -1);
            started = true;
            break;
    }
    if (!started && Pressed(Action::back)) ReturnToMenu(changer, -1.0);
    counter = std::min(counter + 1, 99);
}

void C_Practice::Draw() {
    DrawHeading(SJ("■練習"));
    DrawMenuText(100, 150, SJ("難易度"), kFont26);
    DrawMenuText(100, 200, SJ("残機"), kFont26);
    DrawMenuText(100, 250, SJ("章"), kFont26);
    DrawMenuText(100, 300, SJ("開始"), kFont26);

    static const int kNameX[3] = {350, 450, 550};
    DrawDifficultyNames(kNameX, 150, kFont26);
    const int x = kNameX[startChoices.practiceDifficulty];
    DrawWhiteBox(x - 5, 148, x + 56, 181, false);

    DrawMenuText(230, 200, SJ("無　一　二　三　四　五　六　七　八　∞"), kFont26);
    const int n = startChoices.practiceLives;
    DrawWhiteBox(225 + 52 * n, 198, 261 + 52 * n, 231, false);

    DrawMenuText(230, 250, SJ("第一章"), kFont26);
    const int c = startChoices.practiceChapter;
    DrawWhiteBox(121 + 104 * c, 248, 208 + 104 * c, 281, false);

    DrawWhiteLine(50, 180 + 50 * cursor, 750, 180 + 50 * cursor);

    static const char* const kLives[4] = {SJ("残機を選択します。"), SJ("∞を選択すると、"),
                                          SJ("残機無制限になります。"), ""};
    static const char* const kChapter[1] = {SJ("開始するステージを選択します。")};
    static const char* const kStart[1] = {SJ("練習を開始します。")};
    const char* const* const kRowLines[4] = {DifficultyLines(), kLives, kChapter, kStart};
    const int kRowLineCounts[4] = {4, 4, 1, 1};
    DrawTypewriterLines(500, 400, kRowLines[cursor], kRowLineCounts[cursor], counter);

    DrawHelpLine(SJ("↑↓：項目選択"), cursor == 3 ? SJ("開始") : nullptr, SJ("戻る"));
}

void C_SiyokuGame::Update() {
    counter = std::min(counter + 1, 999);
    if (Pressed(Action::decide))
        changer->RequestGameStart(4, 0, -1);
    else if (Pressed(Action::back))
        ReturnToMenu(changer, 1.5);
}

void C_SiyokuGame::Draw() {
    DrawHeading(SJ("■！？"));
    DrawHelpLine(nullptr, SJ("開始"), SJ("戻る"));
    const std::string tries = FormatText(SJ("挑戦回数　%d"), systemData->playCounts[7]);
    const std::string clears = FormatText(SJ("達成回数　%d"), systemData->clearCounts[7]);
    DrawTypewriterString(100, 500, tries.c_str(), counter);
    DrawTypewriterString(100, 525, clears.c_str(), counter);
}

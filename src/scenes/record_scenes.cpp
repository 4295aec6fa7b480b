/*
 * Shows the saved records: score tables and card history in one scene, the achievement icons in
 * the other. Both only read systemData. Update moves the selection and sets the counter back to
 * zero when the page or icon changes, and Draw passes that counter to the typewriter calls, so the
 * new text types itself out from the start. The inherited cursor is the page number in C_History
 * and the icon index in C_Archive.
 */
#include "record_scenes.h"

#include <algorithm>
#include <string>

#include "app/card_history.h"
#include "app/difficulty_names.h"
#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/game_texts.h"
#include "app/platform/text.h"
#include "app/system_data.h"
#include "app/text_format.h"
#include "help_line.h"
#include "main_menu.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "typewriter.h"

namespace {

// Joins the two 32-bit halves: high 1 and low 5 give 4294967301. The high half is widened before
// the shift, as shifting a 32-bit value by 32 is undefined.
std::int64_t ScoreOf(const ScoreEntry& entry) { return (std::int64_t{entry.scoreHigh} << 32) | entry.scoreLow; }

// One entry takes two text rows, at y - 20 and y + 10. The formatted strings are kept in locals
// because the row calls get bare pointers into them.
void DrawScoreEntry(const ScoreEntry& entry, int place, int y, int counter) {
    const std::string rank = FormatText(Tx(kTxRank), place);
    const std::string score = FormatThousands(ScoreOf(entry));
    const std::string date = FormatRecordDate(entry.date);
    DrawTypewriterRow(y - 20, {50, 100, 350, 500}, {rank.c_str(), entry.name, score.c_str(), date.c_str()},
                      counter);
    DrawWhiteLine(30, y, 780, y);
    DrawWhiteLine(330, y + 30, 780, y + 30);
    // A slanted stroke joins the upper rule to the lower one, which starts further right.
    DrawWhiteLine(330, y + 30, 300, y);
    const std::string springRate = FormatText(Tx(kTxPercent), FormatThousands(entry.figure1).c_str());
    const std::string hits = FormatThousands(entry.figure2);
    // The two empty strings skip the rank and name columns, so the figures land below the score
    // and the date.
    DrawTypewriterRow(y + 10, {50, 100, 350, 500}, {"", "", springRate.c_str(), hits.c_str()}, counter);
}

// Holds text ids, not strings; the wording is looked up with Tx when it is drawn.
struct Achievement {
    TextId name;
    TextId condition;        // when earned
    TextId lockedCondition;  // kTextCount: the same
    TextId lines[2];
};

constexpr int kAchievementsWithTexts = 3;
constexpr int kCardPage = 3;  // after the three difficulties' tables

// k must be 0..2; callers make sure of it through Earned or a comparison with
// kAchievementsWithTexts.
const Achievement& AchievementText(int k) {
    static constexpr Achievement kTexts[kAchievementsWithTexts] = {
        {kTxAchievement0Name, kTxAchievement0Done, kTextCount, {kTxAchievement0Line0, kTxAchievement0Line1}},
        {kTxAchievement1Name, kTxAchievement1Done, kTextCount, {kTxAchievement1Line0, kTxAchievement1Line1}},
        {kTxAchievement2Name, kTxAchievement2Done, kTxAchievement2Locked, {kTxAchievement2Line0, kTxAchievement2Line1}},
    };
    return kTexts[k];
}

// The range test comes first, so icons 3..29 count as not earned without a look at the saved
// flags.
bool Earned(int k) { return k < kAchievementsWithTexts && systemData->achievements[k] != 0; }

}  // namespace

void C_History::Update() {
    // firstPlace_ is left alone, so the next difficulty opens at the same places.
    if (MoveWithLeftRight(0, kCardPage, cursor)) counter = 0;
    // Five places show at once, so a first place of 5 brings up places 6 to 10, the end of the
    // table.
    if (cursor != kCardPage) MoveWithUpDown(0, 5, firstPlace_);
    if (Pressed(Action::back)) ReturnToMenu(changer, -1.0);
    counter = std::min(counter + 1, 99);
}

void C_History::Draw() {
    // Has to come before the tables: page 3 is no difficulty and must not index scores or the play
    // counts.
    if (cursor == kCardPage) {
        DrawCardHistory();
        return;
    }
    const int d = cursor;
    DrawHeading(FormatText(Tx(kTxRecordsHeading), DifficultyName(d)).c_str());
    DrawHelpLine(Tx(kTxRecordsHelp), nullptr, Tx(kTxBack));
    // Split into hours, minutes and seconds: 3725 gives 1, 2 and 5.
    const int seconds = systemData->playTime;
    DrawMenuText(500, 60,
                 FormatText(Tx(kTxPlayTime), seconds / 3600, seconds % 3600 / 60, seconds % 60)
                     .c_str(),
                 kFont18);

    DrawMenuText(100, 120, Tx(kTxColumnName), kFont18);
    DrawMenuText(350, 120, Tx(kTxColumnScore), kFont18);
    DrawMenuText(500, 120, Tx(kTxColumnDate), kFont18);
    DrawMenuText(350, 150, Tx(kTxColumnSpringRate), kFont18);
    DrawMenuText(500, 150, Tx(kTxColumnHits), kFont18);
    for (int i = 0; i < 5; ++i) {
        const int k = firstPlace_ + i;
        DrawScoreEntry(systemData->scores[d][k], k + 1, 200 + 60 * i, counter);
    }

    DrawTypewriterString(100, 500, FormatText(Tx(kTxTries), systemData->playCounts[d]).c_str(), counter);
    DrawTypewriterString(100, 525, FormatText(Tx(kTxClears), systemData->clearCounts[d]).c_str(), counter);
    DrawTypewriterString(100, 550, FormatText(Tx(kTxContinues), systemData->continueCounts[d]).c_str(),
                         counter);
}

// Every card's captures and attempts, a column per difficulty.
void C_History::DrawCardHistory() const {
    DrawHeading(Tx(kTxRecordsCardsHeading));
    DrawHelpLine(Tx(kTxRecordsCardsHelp), nullptr, Tx(kTxBack));
    // The longest name ends by x = 460, the widest tally takes 100.
    static constexpr int kColumnX[kCardDifficulties] = {475, 580, 685};
    DrawMenuText(40, 120, Tx(kTxCardColumnName), kFont18);
    for (int d = 0; d < kCardDifficulties; ++d) DrawMenuText(kColumnX[d], 120, DifficultyName(d), kFont18);
    DrawWhiteLine(30, 150, 780, 150);
    for (int card = 0; card < kPracticeCards; ++card) {
        const int y = 170 + 45 * card;
        DrawTypewriterString(40, y, PracticeCardName(card), counter);
        for (int d = 0; d < kCardDifficulties; ++d)
            DrawTypewriterString(kColumnX[d], y, CardTally(d, card).c_str(), counter);
        DrawWhiteLine(30, y + 32, 780, y + 32);
    }
}

C_Archive::C_Archive(ISceneChanger* changer) : C_BaseScene(changer) {
    // The sheet is cut as 10 by 4 cells of 64 pixels, of which 31 are taken: three full rows for
    // the achievements and the first cell of the fourth for the locked icon.
    plat::LoadDividedImage(LanguagePicture("data\\img\\System\\AchiveIcon.png").c_str(), kIconCells, 10, 4, 64, 64, icons_);
}

C_Archive::~C_Archive() {
    // Handles of -1 stand for no image and are skipped.
    for (int handle : icons_)
        if (handle != -1) plat::DeleteHandle(handle);
}

void C_Archive::Update() {
    bool moved = MoveWithLeftRight(0, 9, column_);
    // Up and down are read only if left and right did not move, so one frame changes one axis.
    if (!moved) moved = MoveWithUpDown(0, 2, row_);
    if (moved) {
        firstLine_ = 0;
        counter = 0;
        // Column 4 in row 2 gives icon 24. Draw knows only this index, so it must follow every
        // move.
        cursor = column_ + 10 * row_;
    }
    if (Pressed(Action::back)) ReturnToMenu(changer, -1.0);
    // The limit is higher than in the score tables because Draw compares twice the counter with
    // the text's length: stopping at 99 would never complete more than 198 bytes.
    counter = std::min(counter + 1, 999);
}

void C_Archive::Draw() {
    DrawHeading(Tx(kTxHeadAchievements));
    DrawHelpLine(Tx(kTxAchievementsHelp), nullptr, Tx(kTxBack));
    DrawWhiteLine(75, 140, 725, 140);

    for (int k = 0; k < 30; ++k) {
        const int i = k % 10, r = k / 10;
        // Odd columns sit half a row lower. Icon 13 is column 3 of row 1: x = 120 + 186 = 306, y =
        // 360 + 72 + 36 = 468.
        const int y = 360 + 72 * r + (i % 2 == 1 ? 36 : 0);
        plat::DrawRotated(120 + 62 * i, y, k == cursor ? 1.5 : 1.0, 0.0, icons_[Earned(k) ? k : kLockedIcon],
                          true);
    }

    const bool earned = Earned(cursor);
    const char* name = Tx(earned ? AchievementText(cursor).name : kTxAchievementUnknown);
    const char* condition = Tx(kTxAchievementLocked);
    if (cursor < kAchievementsWithTexts) {
        const Achievement& a = AchievementText(cursor);
        // kTextCount means there is no separate locked wording. Achievement 0 therefore shows the
        // same condition before and after, while achievement 2 changes its text once earned.
        condition = Tx(earned || a.lockedCondition == kTextCount ? a.condition : a.lockedCondition);
    }
    DrawMenuText(100, 110, FormatText(Tx(kTxAchievementLine), name, condition).c_str(), kFont18);
    // The explaining lines stay hidden until earned. This also keeps the index below within the
    // three that have texts.
    if (!earned) return;

    // At most five lines show; the mark below them blinks while more wait.
    const auto lines = TextsOf(AchievementText(cursor).lines);
    const int lineCount = static_cast<int>(std::size(lines));
    const int shown = std::min(lineCount - firstLine_, 5);
    DrawTypewriterLines(100, 170, lines.data() + firstLine_, shown, counter);
    int bytes = 0;
    for (int j = firstLine_; j < firstLine_ + shown; ++j) bytes += static_cast<int>(std::string(lines[j]).size());
    // Counts two bytes a frame: 100 bytes are complete at counter 50.
    const bool allShown = 2 * counter >= bytes;
    if (allShown && lineCount - firstLine_ > 5 && counter % 20 < 10)
        plat::DrawTriangle(102, 330, 112, 330, 107, 340, plat::GetColor(255, 255, 255), true);
}

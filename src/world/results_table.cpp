// The results of a game as the result dialog shows them.
#include <cstring>
#include <string>

#include "app/fonts.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "app/game_texts.h"
#include "app/platform/text.h"
#include "app/system_data.h"
#include "app/text_format.h"
#include "hud.h"
#include "hud_parts.h"
#include "play_names.h"
#include "play_state.h"
#include "replay_header.h"
#include "stage_record.h"

namespace {

constexpr int kReleaseBattleStage = 7;
constexpr int kColumnX[] = {380, 460, 540, 620, 700};  // spring rate, absorbed, destroyed, releases, hits

plat::Color White() { return plat::GetColor(255, 255, 255); }

void Text(int x, int y, const std::string& text, int font) { plat::DrawText(x, y, text.c_str(), White(), font); }

// The number is formatted first, so the text around it receives a string and not an integer.
std::string Percent(int value) { return FormatText(Tx(kTxPercent), FormatThousands(value).c_str()); }

void DrawReleaseBattle(int font) {
    const StageRecord& r = stageRecords[kReleaseBattleStage];
    const int f = r.releaseBattleFrames;
    Text(50, 110, Tx(kTxBattleTitle), font);
    Text(50, 160, Tx(kTxResultDifficulty), font);
    Text(200, 160, HeaderDifficultyName(difficulty, stageIndex), font);
    Text(50, 190, Tx(kTxResultScore), font);
    Text(200, 190, FormatThousands(TotalScore()), font);
    Text(50, 250, Tx(kTxBattleTime), font);
    // Minutes, seconds and hundredths at 60 frames a second. 5000 frames give 1, 23 and 20 * 1.65
    // = 33. The largest rest, 59 frames, gives 97, so the last part never needs three digits.
    Text(200, 250, FormatText(Tx(kTxBattleClock), f / 3600, f % 3600 / 60, static_cast<int>(f % 60 * 1.65)),
         font);
    Text(50, 280, Tx(kTxBattleCount), font);
    Text(200, 280, FormatText("%d", r.releaseBattleCount), font);
}

void DrawStageRow(const StageRecord& r, int stage, int nameX, int y, int font) {
    Text(nameX, y, StageName(stage), font);
    // A record whose stage is still 0 holds no result, so dashes fill the row in place of zeros
    // that would look like real figures.
    if (r.stage == 0) {
        Text(150, y, SJ("－"), font);
        Text(300, y, SJ("－"), font);
        for (int x : kColumnX) Text(x, y, SJ("－"), font);
        return;
    }
    // Each term is rounded down by itself before the sum. With sakura 250, absorbed 120, releases
    // 15 and destroyed 9 the rate is 2 + 2 + 1 + 0 = 5. Adding releases and destroyed before
    // dividing would give one more.
    const int springRate = r.sakura / 100 + r.absorbed / 50 + r.releases / 10 + r.destroyed / 10;
    Text(150, y, FormatThousands(r.score), font);
    Text(300, y, GradeName(r.grade), font);
    Text(kColumnX[0], y, Percent(springRate), font);
    // The order must follow kColumnX from its second entry on, since the first column is the
    // spring rate drawn above.
    const int figures[] = {r.absorbed, r.destroyed, r.releases, r.hitsTaken};
    for (int k = 0; k < 4; ++k) Text(kColumnX[k + 1], y, FormatThousands(figures[k]), font);
}

// Sums come from the game's own records and not from a replay header, so this row belongs only
// under the table of the current game. The rate is asked of SpringRate, not added up from the
// rows.
void DrawTotals(int y, int font) {
    Text(50, y, Tx(kTxResultTotal), font);
    Text(150, y, FormatThousands(TotalScore()), font);
    Text(kColumnX[0], y, Percent(SpringRate()), font);
    const int figures[] = {SumOverStages(&StageRecord::absorbed), SumOverStages(&StageRecord::destroyed),
                           SumOverStages(&StageRecord::releases), SumOverStages(&StageRecord::hitsTaken)};
    for (int k = 0; k < 4; ++k) Text(kColumnX[k + 1], y, FormatThousands(figures[k]), font);
    plat::DrawLine(30, 490, 770, 490, White());
}

// A title too wide for its column comes in two lines, above and below the row.
void ColumnTitle(int x, int y, const char* title, int font) {
    const char* lineBreak = std::strchr(title, '\n');
    if (!lineBreak) {
        Text(x, y, title, font);
        return;
    }
    // "AB\nCD" puts AB 10 pixels above the row and CD 10 below. Only the first break is looked
    // for.
    Text(x, y - 10, std::string(title, lineBreak), font);
    Text(x, y + 10, lineBreak + 1, font);
}

void DrawColumnTitles(int stageX, int y, int font) {
    Text(stageX, y, Tx(kTxResultChapter), font);
    Text(150, y, Tx(kTxResultScore), font);
    Text(300, y, Tx(kTxResultGrade), font);
    // Same order as kColumnX, which places each title by its index.
    static constexpr TextId kHeaders[] = {kTxResultSpringRate, kTxResultAbsorbed, kTxResultDestroyed,
                                          kTxResultReleases, kTxResultHits};
    for (int k = 0; k < 5; ++k) ColumnTitle(kColumnX[k], y, Tx(kHeaders[k]), font);
}

// The stages a play mode has rows for.
struct StageRange {
    // Both ends are included, and both serve as indices into the stage records.
    int first, last;
};
// Any mode not named here gets the five-stage table. DrawResultsTable handles mode 3 before it
// asks.
StageRange StagesOf(int mode) {
    if (mode == 2) return {6, 6};
    if (mode == 4) return {8, 8};
    return {1, 5};
}

}  // namespace

void DrawResultsTable() {
    const int title = fonts[kFont26].handle, font = fonts[kFont18].handle;
    // During playback the name is that of the replay's player; otherwise it is the local one, or
    // empty without system data. The figures come from the play state in both cases.
    const char* name = replayPlayback ? replayBuffer.name : (systemData ? systemData->name : "");
    Text(50, 50, FormatText(Tx(kTxResultsOf), name), title);
    if (playMode == 3) {
        DrawReleaseBattle(font);
        return;
    }
    Text(50, 130, Tx(kTxResultDifficulty), font);
    Text(150, 130, HeaderDifficultyName(difficulty, stageIndex), font);
    DrawColumnTitles(50, 190, font);
    const StageRange stages = StagesOf(playMode);
    int y = 230;
    for (int stage = stages.first; stage <= stages.last; ++stage, y += 40)
        DrawStageRow(stageRecords[stage], stage, 50, y, font);
    // Only the table starting at stage 1 has several rows to add up. After its five rows y is 430,
    // above the closing line at 490.
    if (stages.first == 1) DrawTotals(y, font);
}

// Mode and records come from the header passed in, so a replay can be shown without touching the
// play state. Rows are 30 pixels apart here, the last of five at 450, and no totals follow.
void DrawReplayStageRows(const ReplayHeader& replay) {
    const int font = fonts[kFont18].handle;
    DrawColumnTitles(20, 300, font);
    const StageRange stages = StagesOf(replay.playMode);
    int y = 330;
    for (int stage = stages.first; stage <= stages.last; ++stage, y += 30)
        DrawStageRow(replay.stageRecords[stage], stage, 50, y, font);
}

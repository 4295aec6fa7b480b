/*
 * Lists the replay slots page by page, saves a game into a slot or opens a replay's details, and
 * starts playback from there. C_Replay keeps the headers and damage reports of the current page in
 * arrays, filled through gameLink hooks, so they must be read again whenever the page or a slot's
 * content changes. Its mode decides whether a decide saves or opens, and where back leads.
 * C_ReplayCheck gets the chosen slot with its header and asks the changer to start the game.
 */
#include "replay_scenes.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/card_history.h"
#include "app/difficulty_names.h"
#include "app/game_texts.h"
#include "app/platform/text.h"
#include "app/sound.h"
#include "app/text_format.h"
#include "app/transition.h"
#include "card_practice_scenes.h"
#include "game_link.h"
#include "help_line.h"
#include "main_menu.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "typewriter.h"
#include "world/play_names.h"

// Page and row live outside the scene, so a new C_Replay opens on the slot that was selected last.
int replayPage = 0;
int replayRow = 0;

namespace {

constexpr int kMainGame = 0;
constexpr int kReleaseBattle = 3;
constexpr int kReleaseBattleStage = 7;
constexpr int kValueColumn = 160;

// Slots are numbered from 0 through all pages: the first row of a page follows the last row of the
// page before.
int SelectedSlot() { return replayPage * kReplayRows + replayRow; }

// Both outputs are reset even if a hook is unset, so a slot that yields nothing can't keep showing
// the entry of the page before.
void ReadHeader(ReplayHeader& header, ReplayReach& reach, int slot) {
    header = ReplayHeader{};
    if (gameLink.loadReplayHeader) gameLink.loadReplayHeader(header, slot);
    reach = gameLink.replayReach ? gameLink.replayReach(slot) : ReplayReach{};
}

// A slot without a valid header counts as empty, not as damaged.
bool IsDamaged(const ReplayHeader& header, const ReplayReach& reach) { return IsValidReplay(header) && reach.damaged; }

// A stage with an empty name is shown by its number.
std::string NameOfStage(int stage) {
    const char* name = StageName(stage);
    return *name ? name : FormatText("%d", stage);
}

// Where a damaged file's inputs stop.
std::string CutText(const ReplayReach& reach) {
    // The order matters: a broken stage is named first, then the last whole one. With brokenStage
    // 0 and lastStage 3 the text says the cut is after stage 3; with both 0 it is at the start.
    if (reach.brokenStage > 0) return FormatText(Tx(kTxReplayCutIn), NameOfStage(reach.brokenStage).c_str());
    if (reach.lastStage > 0) return FormatText(Tx(kTxReplayCutAfter), NameOfStage(reach.lastStage).c_str());
    return Tx(kTxReplayCutAtStart);
}

// A tab in the label puts the value in a column of its own.
void DrawLabelled(int y, TextId label, const std::string& value) {
    const std::string line = FormatText(Tx(label), value.c_str());
    // The tab is searched after formatting, and only the first one splits the line.
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) {
        DrawMenuText(20, y, line.c_str(), kFont18);
        return;
    }
    DrawMenuText(20, y, line.substr(0, tab).c_str(), kFont18);
    DrawMenuText(kValueColumn, y, line.substr(tab + 1).c_str(), kFont18);
}

}  // namespace

// Compares the format number only; whether the inputs are complete is told by ReplayReach.
bool IsValidReplay(const ReplayHeader& header) { return header.format == kReplayFormat; }

// Reads the page at once, as Draw takes everything from the arrays.
C_Replay::C_Replay(ISceneChanger* changer, int mode) : C_BaseScene(changer), mode_(mode) { ReadPage(); }

void C_Replay::ReadPage() {
    for (int row = 0; row < kReplayRows; ++row) ReadHeader(headers_[row], reaches_[row], replayPage * kReplayRows + row);
}

void C_Replay::Update() {
    // Moving within the page needs no reading, since all its rows are already loaded.
    MoveWithUpDown(0, kReplayRows - 1, replayRow);
    if (MoveWithLeftRight(0, kReplayPages - 1, replayPage)) {
        // Must come before Decide below, which uses the header of the selected row and would
        // otherwise act on the old page.
        ReadPage();
        counter = 0;
    }
    counter = std::min(counter + 1, 99);
    if (Pressed(Action::decide)) Decide();
    if (Pressed(Action::back)) Back();
}

void C_Replay::Decide() {
    // A reference, so that reading the slot again after a save also updates the list.
    ReplayHeader& header = headers_[replayRow];
    if (mode_ != kReplayBrowse) {
        // Overwrites without asking; the scene stays, so one game can go
        // into several slots.
        PlayEffect(400, 1);
        if (gameLink.saveReplay) gameLink.saveReplay(header, SelectedSlot());
        // Brings the saved file's header into the row, so the list shows it without a page change.
        ReadHeader(header, reaches_[replayRow], SelectedSlot());
        return;
    }
    // Empty slots ignore the key. Damaged replays still open, because only the format is asked for
    // here.
    if (IsValidReplay(header))
        changer->ChangeScene(new C_ReplayCheck(changer, SelectedSlot(), header, reaches_[replayRow]), 600, 300, -1.0,
                             -1, 1);
}

// When saving, back is the way on: it continues the game, ends it at the title or returns to the
// card result, as the mode says. Otherwise it leads to the menu.
void C_Replay::Back() {
    switch (mode_) {
        case kReplaySaveThenContinue:
            changer->ChangeScene(new C_Dummy(changer), 400, 300, -1.0, 255, 0);
            ScheduleTransition(kTransitionContinue, 60, 1, -1);
            break;
        case kReplaySaveThenEnd:
            changer->ChangeScene(new C_Dummy(changer), 400, 300, -1.0, 255, 0);
            ScheduleTransition(kTransitionTitle, 90, 1, -1);
            break;
        case kReplaySaveThenCardResult:
            changer->OpenOverlay(new C_CardResult(changer, 1), kCardResultDimming, -1);
            break;
        default:
            ReturnToMenu(changer, -1.0);
            break;
    }
}

void C_Replay::Draw() {
    const bool saving = mode_ != kReplayBrowse;
    DrawHeading(Tx(saving ? kTxHeadSaveReplay : kTxHeadReplay));
    // The box follows the row texts at 150 + 30 * row: for row 2 it spans 208 to 232 around the
    // text at 210.
    DrawWhiteBox(10, 148 + 30 * replayRow, 788, 172 + 30 * replayRow, false);
    // The date keeps clear of a difficulty title wider than the Japanese one.
    const int dateX = std::max(510, 420 + MenuTextWidth(Tx(kTxReplayColumnLevel), kFont18) + 15);
    DrawMenuText(70, 120, Tx(kTxReplayColumnName), kFont18);
    DrawMenuText(290, 120, Tx(kTxReplayColumnScore), kFont18);
    DrawMenuText(420, 120, Tx(kTxReplayColumnLevel), kFont18);
    // A level title up to 75 wide leaves the date at 510; one 90 wide moves it to 420 + 90 + 15 =
    // 525. The rows below use the same dateX.
    DrawMenuText(dateX, 120, Tx(kTxReplayColumnDate), kFont18);
    for (int i = 0; i < kReplayRows; ++i) {
        const int y = 150 + 30 * i;
        DrawMenuText(20, y, FormatText("%02d", replayPage * kReplayRows + i).c_str(), kFont18);
        const ReplayHeader& header = headers_[i];
        if (IsDamaged(header, reaches_[i])) DrawMenuText(46, y, Tx(kTxReplayDamagedMark), kFont18);
        if (IsValidReplay(header)) {
            // The name may fill its array without a closing zero, so the length is limited to the
            // array's size.
            const std::string name(header.name, strnlen(header.name, sizeof header.name));
            const std::string score = FormatThousands(header.totalScore);
            const std::string date = FormatRecordDate(header.date);
            DrawTypewriterRow(y, {70, 290, 420, dateX},
                              {name.c_str(), score.c_str(), ShortDifficultyName(header.difficulty), date.c_str()},
                              counter);
        } else {
            DrawTypewriterRow(y, {70, 290, 420, dateX},
                              {SJ("－－－－－－－－－－"), SJ("－－－－－"), SJ("－－"), SJ("－－－－－－－－－－－－－")},
                              counter);
        }
    }
    // While saving, the line asks for a slot even if the selected file is damaged.
    const bool damaged = IsDamaged(headers_[replayRow], reaches_[replayRow]);
    DrawTypewriterString(100, 500,
                         Tx(saving ? kTxReplayChooseSlot : damaged ? kTxReplayDamagedLine : kTxReplayChoose),
                         counter);
    DrawHelpLine(Tx(kTxReplayHelp), Tx(kTxDecide), Tx(kTxBack));
    // Pages count from 1 on screen, while the slot numbers in the list start at 0.
    DrawMenuText(380, 460, FormatText("%02d / 10", replayPage + 1).c_str(), kFont18);
}

C_ReplayCheck::C_ReplayCheck(ISceneChanger* changer, int slot, const ReplayHeader& header, const ReplayReach& reach)
    : C_BaseScene(changer), slot_(slot), header_(header), reach_(reach) {
    // Starts on the stage where the recording began, which may lie outside the 1..5 that can be
    // chosen.
    cursor = header.startStage;
}

void C_ReplayCheck::Update() {
    if (header_.playMode == kMainGame) {
        // Only the stages the replay recorded can be watched.
        MoveWithUpDown(1, 5, cursor);
        // The cursor's range is tested before it indexes stageRecords. A record with stage 0 was
        // not recorded, and deciding on it does nothing.
        if (Pressed(Action::decide) && cursor >= 1 && cursor < kStageRecords &&
            header_.stageRecords[cursor].stage != 0)
            changer->RequestGameStart(kMainGame, cursor, slot_);
    } else if (Pressed(Action::decide)) {
        // Other modes offer no choice of stage: playback starts where the recording did, whatever
        // the cursor says.
        changer->RequestGameStart(header_.playMode, header_.startStage, slot_);
    }
    // The list is built anew and finds its page and row in the shared variables.
    if (Pressed(Action::back)) changer->ChangeScene(new C_Replay(changer, kReplayBrowse), -1, -1, -1.0, -1, 1);
    counter = std::min(counter + 1, 99);
}

void C_ReplayCheck::Draw() {
    DrawHeading(Tx(kTxHeadReplayDetails));
    DrawLabelled(120, kTxReplayName, std::string(header_.name, strnlen(header_.name, sizeof header_.name)));
    DrawLabelled(150, kTxReplayDifficulty, DifficultyName(header_.difficulty));
    DrawLabelled(180, kTxReplayDate, FormatRecordDate(header_.date));
    // A card practised, where the game was taken over and where the file is
    // cut, one line each below the date.
    int y = 210;
    if (header_.practiceCard != 0) {
        // practiceCard counts from 1 so that 0 can mean no card; the names count from 0.
        DrawLabelled(y, kTxReplayCard, PracticeCardName(header_.practiceCard - 1));
        y += 20;
    }
    if (header_.takenOverStage != 0) {
        DrawLabelled(y, kTxReplayTakenOver,
                     FormatText(Tx(kTxReplayTakenOverAt), header_.takenOverStage, header_.takenOverFrame));
        y += 20;
    }
    if (reach_.damaged) DrawLabelled(y, kTxReplayDamaged, CutText(reach_));
    DrawLabelled(250, kTxReplayScore, FormatThousands(header_.totalScore));
    if (header_.playMode == kReleaseBattle) {
        // The release battle has its record at a fixed index, not at the cursor.
        const StageRecord& battle = header_.stageRecords[kReleaseBattleStage];
        // Frames at 60 a second become minutes, seconds and hundredths: 4000 gives 1, 6 and 40 *
        // 1.65 = 66. The factor keeps the last part at two digits, as 59 frames give 97.
        const int f = battle.releaseBattleFrames;
        DrawLabelled(330, kTxReplayBattleTime,
                     FormatText(Tx(kTxBattleClock), f / 3600, f % 3600 / 60, static_cast<int>(f % 60 * 1.65)));
        DrawLabelled(360, kTxReplayBattleCount, FormatThousands(battle.releaseBattleCount));
    } else {
        if (gameLink.drawReplayStages) gameLink.drawReplayStages(header_);
        // Keeps the box on the five stage rows when the recording began at a later stage.
        if (cursor > 5) cursor = 1;
        // Stage 1 is boxed from 329 to 351, stage 5 from 449 to 471.
        DrawWhiteBox(10, 299 + 30 * cursor, 790, 321 + 30 * cursor, false);
    }
    DrawTypewriterString(100, 500, Tx(kTxReplayWatchLine), counter);
    DrawHelpLine(Tx(kTxHelpSelect), Tx(kTxReplayWatch), Tx(kTxBack));
}

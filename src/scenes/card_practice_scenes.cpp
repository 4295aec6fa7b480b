/*
 * Lets the player pick a practice card and start it, and shows how the attempt went.
 * C_CardPractice keeps its cursor in startChoices, so the choice outlives the scene, and copies
 * the practice settings to systemData before it asks for the game. C_CardResult reads the finished
 * card through gameLink and leads on to a retry, the replay scene or the list.
 */
#include "card_practice_scenes.h"

#include <algorithm>
#include <string>

#include "app/card_history.h"
#include "app/difficulty_names.h"
#include "app/game_texts.h"
#include "app/system_data.h"
#include "app/text_format.h"
#include "app/transition.h"
#include "dialog_slide.h"
#include "game_link.h"
#include "game_start_scenes.h"
#include "help_line.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "replay_scenes.h"
#include "typewriter.h"

namespace {

constexpr int kUnlimitedLives = 99;
constexpr int kPracticeRowCards = 4;  // the practice scene's row that leads here
constexpr int kTallyX = 600;
// The row after these two, back to the list, has no constant: Act takes it as whatever is left.
constexpr int kRetryRow = 0, kSaveRow = 1;

int RowY(int card) { return 150 + 40 * card; }

}  // namespace

C_CardPractice::C_CardPractice(ISceneChanger* changer) : C_BaseScene(changer) {
    // The remembered card may lie outside the list; -1, for example, becomes the first row.
    cursor = std::clamp(startChoices.practiceCard, 0, kPracticeCards - 1);
}

void C_CardPractice::Update() {
    // A move restarts the typewriter lines, which are drawn from counter.
    if (MoveWithUpDown(0, kPracticeCards - 1, cursor)) counter = 0;
    startChoices.practiceCard = cursor;
    counter = std::min(counter + 1, 99);
    // A start wins over a back pressed in the same frame.
    if (Pressed(Action::decide)) {
        systemData->difficulty = startChoices.practiceDifficulty;
        // The choice 9 stands for unlimited lives and is stored as 99; other choices pass through
        // unchanged. These settings and the card are written ahead of the start request, so the
        // new game finds them in place.
        systemData->startingLives = startChoices.practiceLives == 9 ? kUnlimitedLives : startChoices.practiceLives;
        systemData->practiceChapter = startChoices.practiceChapter;
        ChoosePracticeCard(cursor);
        changer->RequestGameStart(1, startChoices.practiceChapter, -1);
    } else if (Pressed(Action::back)) {
        changer->ChangeScene(new C_Practice(changer, kPracticeRowCards), 400, 450, -1.0, -1, 1);
    }
}

void C_CardPractice::Draw() {
    const int d = startChoices.practiceDifficulty;
    DrawHeading(FormatText(Tx(kTxHeadCardPractice), DifficultyName(d)).c_str());
    DrawMenuText(100, 110, Tx(kTxCardColumnName), kFont18);
    DrawMenuText(kTallyX, 110, Tx(kTxCardColumnTally), kFont18);
    for (int card = 0; card < kPracticeCards; ++card) {
        DrawMenuText(100, RowY(card), PracticeCardName(card), kFont18);
        DrawMenuText(kTallyX, RowY(card), CardTally(d, card).c_str(), kFont18);
    }
    // The box follows RowY, 6 pixels above to 26 below: card 2 lies at y 230 and its box runs from
    // 224 to 256.
    DrawWhiteBox(80, RowY(cursor) - 6, 760, RowY(cursor) + 26, false);
    static constexpr TextId kLines[2] = {kTxCardPracticeLine0, kTxCardPracticeLine1};
    DrawTypewriterLines(100, 460, TextsOf(kLines).data(), 2, counter);
    DrawHelpLine(Tx(kTxHelpSelect), Tx(kTxStart), Tx(kTxBack));
}

// A watched replay offers one row, otherwise there are three. The base class is built before
// watched_ is set, so the row count has to ask ReplayPlaying itself.
C_CardResult::C_CardResult(ISceneChanger* changer, int row)
    : C_ClosingChoice(changer, ReplayPlaying() ? 1 : 3), watched_(ReplayPlaying()) {
    cursor = watched_ ? 0 : row;
}

// Leaving for the title, a retry or the list opens a C_Dummy overlay and schedules the change.
// Saving schedules nothing here and opens the replay scene instead. A watched replay ignores the
// row.
void C_CardResult::Act(int row) {
    if (watched_) {
        changer->OpenOverlay(new C_Dummy(changer), 255, -1);
        ScheduleTransition(kTransitionTitle, 90, 1, -1);
    } else if (row == kRetryRow) {
        changer->OpenOverlay(new C_Dummy(changer), 255, -1);
        ScheduleRetry();
    } else if (row == kSaveRow) {
        changer->OpenOverlay(new C_Replay(changer, kReplaySaveThenCardResult), 255, -1);
    } else {
        changer->OpenOverlay(new C_Dummy(changer), 255, -1);
        ScheduleTransition(kTransitionCardList, 60, 1, -1);
    }
}

void C_CardResult::Draw() {
    const DialogSlide slide = Slide();
    const int x = slide.x;
    // Without the hook an empty PlayedCard is used, so the dialog can still be drawn.
    const PlayedCard played = gameLink.lastCard ? gameLink.lastCard() : PlayedCard{};
    DrawMenuText(x, 50, Tx(kTxHeadCardResult), kFont26);
    DrawMenuText(x, 110, PracticeCardName(played.card), kFont18);
    DrawMenuText(x + 50, 160, Tx(played.captured ? kTxCardCaptured : kTxCardNotCaptured), kFont26);
    // Multiplied before the division to keep the fraction: 1234 frames give 2056 hundredths, shown
    // as 20 and 56. The remainder is cut off, not rounded.
    const int hundredths = played.frames * 100 / 60;
    DrawMenuText(x + 50, 210, FormatText(Tx(kTxCardTime), hundredths / 100, hundredths % 100).c_str(), kFont18);
    if (!watched_) {
        // A game gone on after a jump counted the card's attempt, but not what came after.
        const std::string tally = CardTally(PlayedDifficulty(), played.card);
        if (GameCounts() && !tally.empty())
            DrawMenuText(x + 50, 240, FormatText(Tx(kTxCardSoFar), tally.c_str()).c_str(), kFont18);
        if (!played.counted) DrawMenuText(x + 50, 270, Tx(kTxCardNotKept), kFont18);
    }
    const char* const rows[3] = {Tx(kTxCardRetry), Tx(kTxCardSaveReplay), Tx(kTxCardToList)};
    if (watched_) {
        DrawMenuText(x + 50, 330, Tx(kTxCardToTitle), kFont26);
    } else {
        // Rows lie 50 pixels apart, the same step DrawDialogCursor uses. Row 2 is at y 430,
        // between the cursor lines at 429 and 459.
        for (int r = 0; r < 3; ++r) DrawMenuText(x + 50, 330 + 50 * r, rows[r], kFont26);
    }
    DrawDialogCursor(slide, cursor, 190, 610, 329, 359);
}

/*
 * Follows one attempt at a card from BeginCard to EndCard or AbandonCard. A capture is judged by
 * comparing the run's hit and release totals with those noted at the beginning. Counted attempts
 * and captures go into cardHistory at once, while historyChanged holds the saving back until
 * SaveChangedCardHistory.
 */
#include "card_practice.h"

#include "play_state.h"
#include "stage_record.h"
#include "world_hooks.h"

int practiceCard = -1;
int chosenPracticeCard = -1;

namespace {

constexpr int kMainGame = 0;

struct Attempt {
    int card = -1;
    int firstFrame = 0, lastFrame = 0;
    int hitsBefore = 0, releasesBefore = 0;
    bool open = false;
    bool captured = false;
    bool counted = false;
};
Attempt attempt;
bool historyChanged = false;

// Live from the start, in the main game or card practice; the chapter
// practice, every replay and a stretch played again after a jump count nothing.
bool CountsForHistory() {
    // The difficulty is checked here because it indexes the history's tables.
    return cardHistory && GameCountsForRecords() && !stretchReplayed && (playMode == kMainGame || practiceCard >= 0) &&
           difficulty >= 0 && difficulty < kCardDifficulties;
}

}  // namespace

void BeginCard(int card) {
    if (card < 0 || card >= kPracticeCards) return;
    attempt = Attempt{card, frameCounter, frameCounter, currentRecord.hitsTaken, currentRecord.releases, true};
    attempt.counted = CountsForHistory();
    if (!attempt.counted) return;
    ++cardHistory->attempts[difficulty][card];
    historyChanged = true;
}

void EndCard(bool endedByHit) {
    if (!attempt.open) return;
    attempt.open = false;
    attempt.lastFrame = frameCounter;
    attempt.captured = !endedByHit && currentRecord.hitsTaken == attempt.hitsBefore &&
                       currentRecord.releases == attempt.releasesBefore;
    // Asked again because the answer can change during the card, for instance when a jump makes
    // the stretch a replayed one.
    if (attempt.counted && attempt.captured && CountsForHistory()) {
        ++cardHistory->captures[difficulty][attempt.card];
        historyChanged = true;
    }
    if (practiceCard >= 0) CallHook(worldHooks.openCardResult);
}

void AbandonCard() {
    if (!attempt.open) return;
    attempt.open = attempt.captured = false;
    attempt.lastFrame = frameCounter;
}

CardOutcome LastCardOutcome() {
    const int last = attempt.open ? frameCounter : attempt.lastFrame;
    // Both end frames count: a card begun at frame 100 and ended at 159 lasted 60.
    return {attempt.card, last - attempt.firstFrame + 1, !attempt.open && attempt.captured, attempt.counted};
}

void SaveChangedCardHistory() {
    if (!historyChanged) return;
    historyChanged = false;
    SaveRunCardHistory();
}

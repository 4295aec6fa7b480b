/*
 * Maps stage, grade and difficulty numbers to display text. The table lookups go through one
 * bounds check, which yields an empty string outside the table.
 */
#include "play_names.h"

#include "app/difficulty_names.h"
#include "app/game_texts.h"
#include "app/platform/text.h"

namespace {

const char* Named(int index, const TextId* names, int count) {
    return index >= 0 && index < count ? Tx(names[index]) : "";
}

}  // namespace

const char* HeaderDifficultyName(int difficulty, int stage) {
    if (stage == 8) return DifficultyName(7);
    // Stage 7 shifts 0..2 to 4..6, so 1 becomes 5; values already shifted fall through unchanged.
    if (stage == 7 && difficulty >= 0 && difficulty <= 2) return DifficultyName(difficulty + 4);
    return DifficultyName(difficulty);
}

const char* StageName(int stage) {
    // Slot 0 is a filler so that the stage number indexes directly.
    static constexpr TextId kNames[] = {kTextCount, kTxStage1, kTxStage2, kTxStage3, kTxStage4,
                                        kTxStage5,  kTxStage6, kTxStage7, kTxStage8};
    return Named(stage, kNames, 9);
}

const char* GradeName(int grade) {
    static constexpr TextId kNames[] = {kTextCount, kTxGrade1, kTxGrade2, kTxGrade3, kTxGrade4, kTxGrade5, kTxGrade6};
    // No grade yet is a dash in every language.
    if (grade == 0) return SJ("－");
    return Named(grade, kNames, 7);
}

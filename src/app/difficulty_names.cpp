/*
 * Turns a difficulty number into its display text through two tables indexed by that number; Tx
 * picks the language at each call.
 */
#include "difficulty_names.h"

#include <iterator>

#include "game_texts.h"

const char* DifficultyName(int difficulty) {
    static constexpr TextId kNames[] = {kTxDifficulty0, kTxDifficulty1, kTxDifficulty2, kTxDifficulty3,
                                        kTxDifficulty4, kTxDifficulty5, kTxDifficulty6, kTxDifficulty7};
    if (difficulty < 0 || difficulty >= static_cast<int>(std::size(kNames))) return "";
    return Tx(kNames[difficulty]);
}

const char* ShortDifficultyName(int difficulty) {
    // Only 4 to 6 have shorter texts; the others reuse the ids of DifficultyName, so a change to
    // those shows in both.
    static constexpr TextId kNames[] = {kTxDifficulty0,      kTxDifficulty1,      kTxDifficulty2,
                                        kTxDifficulty3,      kTxShortDifficulty4, kTxShortDifficulty5,
                                        kTxShortDifficulty6, kTxDifficulty7};
    if (difficulty < 0 || difficulty >= static_cast<int>(std::size(kNames))) return "";
    return Tx(kNames[difficulty]);
}

/*
 * Sets the game's button mask and counters together, so neither keeps an earlier frame's state.
 */
#include "game_input.h"

#include "app/input.h"

void RecordOrPlayInput(int, bool playback, int) {
    if (playback) {
        input.gameMask = 0;
        input.gameCounts = ActionCounts{};
        return;
    }
    input.gameMask = input.heldMask;
    input.gameCounts = input.counts;
}

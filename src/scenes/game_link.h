#pragma once
// What the in-game dialogs, the replay browser and the endings need of the
// game: the dialog link fills these entries at start-up. An empty entry does
// nothing and answers false or 0.
#include "world/replay_reach.h"

struct ReplayHeader;

// Where a practice game can go back to.
enum class PracticeJump { back, toMark, beforeHit };

// How the card begun last went (see PracticeCard for the numbers).
struct PlayedCard {
    int card = -1;
    int frames = 0;
    bool captured = false;
    bool counted = false;  // its attempt is in the card history
};

struct GameLink {
    bool (*replayPlaying)() = nullptr;
    // Not watched and not taken over: the game fills the records.
    bool (*countsForRecords)() = nullptr;
    int (*difficulty)() = nullptr;
    // The score registered, the current record filed (the result opens).
    void (*endGame)() = nullptr;
    // The figures of the game just played, as the result screen shows them.
    void (*drawResultsTable)() = nullptr;
    // Replay slot files: `header` cleared and then read from the slot (left
    // cleared when the slot is empty); the current game written into the slot
    // with a header built now, which is left in `header`.
    void (*loadReplayHeader)(ReplayHeader& header, int slot) = nullptr;
    void (*saveReplay)(ReplayHeader& header, int slot) = nullptr;
    // A practice game played live (practice, or a replay taken over): it can
    // go back, to the frames that `practiceJumpOpen` allows; the jump is
    // made after the frame, and the pause menu opens over where it went.
    bool (*practiceJumps)() = nullptr;
    bool (*practiceJumpOpen)(PracticeJump jump) = nullptr;
    void (*setPracticeMark)() = nullptr;
    void (*practiceJumpBack)(PracticeJump jump) = nullptr;
    // How far the slot's stage blocks reach.
    ReplayReach (*replayReach)(int slot) = nullptr;
    // The per-stage rows of a replay's records, without the totals, from y = 300.
    void (*drawReplayStages)(const ReplayHeader& header) = nullptr;
    // Card practice: the card the game in play began at (-1: none); the card
    // the next practice start begins at (-1: the chapter from its start).
    int (*practiceCard)() = nullptr;
    void (*choosePracticeCard)(int card) = nullptr;
    PlayedCard (*lastCard)() = nullptr;
};

extern GameLink gameLink;

inline bool ReplayPlaying() { return gameLink.replayPlaying && gameLink.replayPlaying(); }
inline bool GameCounts() { return gameLink.countsForRecords && gameLink.countsForRecords(); }
inline int PlayedDifficulty() { return gameLink.difficulty ? gameLink.difficulty() : 0; }
inline bool CardPracticePlaying() { return gameLink.practiceCard && gameLink.practiceCard() >= 0; }
inline void ChoosePracticeCard(int card) {
    if (gameLink.choosePracticeCard) gameLink.choosePracticeCard(card);
}

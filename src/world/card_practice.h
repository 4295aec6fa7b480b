#pragma once
// Card practice, a practice game that begins at one card of chapter 1 (a
// mid-boss or a card of its boss), and the attempts and captures every card
// collects in the main game and in card practice. A card is captured when it
// ends without the player being hit and without a release.
#include "app/card_history.h"

// The card the game in play began at; -1 for a game from a chapter's start.
extern int practiceCard;
// What the next live practice start plays: a card, or -1 for the chapter.
extern int chosenPracticeCard;

// Called by the patterns of the fight where a card begins and ends;
// `endedByHit`: the card itself ended because the player was hit.
void BeginCard(int card);
void EndCard(bool endedByHit);
// The world is reset: a card still open ends uncaptured.
void AbandonCard();

struct CardOutcome {
    int card = -1;
    int frames = 0;  // played, from the card's first frame to its last
    bool captured = false;
    bool counted = false;  // its attempt is in the history
};
// The card begun last, as it ended; one still open reads as not captured.
CardOutcome LastCardOutcome();

// Saves the run's history when a card was counted since the last save.
void SaveChangedCardHistory();

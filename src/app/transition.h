#pragma once
// Deferred transitions and the screen fade. A scene or the game schedules a
// command; the main loop runs it after the frame is drawn, once its delay has
// run out, under a full-screen cover that then fades away.
#include <cstdint>

enum TransitionCode : int {
    kTransitionNone = 0,
    kTransitionStartMain = 1,      // 1..5: start a game in play mode code - 1
    kTransitionStartPurpleWing = 5,
    kTransitionNextStage = 6,
    kTransitionContinue = 7,
    kTransitionQuit = 8,
    kTransitionTitle = 9,
    kTransitionBadEnding = 10,
    kTransitionGoodEnding = 11,
    kTransitionExEnding = 12,
    kTransitionCardList = 13,  // from a card-practice game back to its list
};

struct PendingTransition {
    int code = 0;
    int delay = 0;
    int stage = 1;
    int replaySlot = -1;  // -1: a new game, not a replay
    std::uint8_t retry = 0;
    std::uint8_t white = 0;
    int lastStartCode = 0;
};

struct ScreenFade {
    int mode = 0;  // 0 idle, 1 fading in, 2 fading out
    int alpha = 0;
};

extern PendingTransition pendingTransition;
extern ScreenFade screenFade;
// Set by the quit command; the main loop ends after this frame.
extern bool quitRequested;

// Replaces whatever was pending, with a black cover.
void ScheduleTransition(int code, int delay, int stage, int replaySlot);
// Starts the last started game again with its parameters.
void ScheduleRetry();

// Main loop step: the cover, after the scene is drawn.
void RunScreenFade();

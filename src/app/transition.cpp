/*
 * Keeps the one pending command and the state of the full-screen cover, both shared as globals.
 * Scheduling only fills in fields, while RunScreenFade moves the cover's opacity one step per call
 * and draws it.
 */
#include "transition.h"

#include "app/platform/draw.h"

PendingTransition pendingTransition;
ScreenFade screenFade;
bool quitRequested = false;

// Leaves retry and lastStartCode alone. A caller that wants a white cover has to set white after
// this call.
void ScheduleTransition(int code, int delay, int stage, int replaySlot) {
    pendingTransition.code = code;
    pendingTransition.delay = delay;
    pendingTransition.stage = stage;
    pendingTransition.replaySlot = replaySlot;
    pendingTransition.white = 0;
}

void ScheduleRetry() {
    ScheduleTransition(pendingTransition.lastStartCode, 90, 1, -1);
    pendingTransition.retry = 1;
}

void RunScreenFade() {
    if (screenFade.mode == 1) {
        // At 3 a call, a full cover of 255 is gone after 85 calls.
        screenFade.alpha -= 3;
        if (screenFade.alpha <= 0) {
            screenFade.alpha = 0;
            screenFade.mode = 0;
            return;
        }
    } else if (screenFade.mode == 2) {
        screenFade.alpha += 3;
        if (screenFade.alpha >= 255) {
            screenFade.alpha = 255;
            screenFade.mode = 0;
        }
    }
    if (screenFade.alpha == 0) return;
    plat::SetBlendMode(plat::kBlendAlpha, screenFade.alpha);
    const plat::Color color = pendingTransition.white ? plat::GetColor(255, 255, 255) : plat::GetColor(0, 0, 0);
    plat::DrawBox(0, 0, 800, 600, color, true);
}

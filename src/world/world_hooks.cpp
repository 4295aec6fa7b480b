/*
 * Points the hooks listed here at their functions, so that code calling through worldHooks reaches
 * them without including their headers. Hooks not named here are left as they are, and CallHook
 * skips those still null.
 */
#include "world_hooks.h"

#include "effects.h"
#include "hud.h"
#include "input_streams.h"
#include "release.h"
#include "replay_file.h"

WorldHooks worldHooks;

void InstallWorldHooks() {
    worldHooks.spawnReleaseFlash = [](double alphaStep, double x, double y, double scaleStep) {
        SpawnReleaseFlash(alphaStep, x, y, scaleStep);
    };
    worldHooks.spawnPetalBurst = SpawnPetalBurst;
    worldHooks.noticeSwitch = NotifyAttributeSwitch;
    worldHooks.resetHud = ResetHud;
    worldHooks.clearInputStreams = ClearInputStreams;
    worldHooks.loadReplay = LoadReplay;
    worldHooks.release = Release;
    worldHooks.nearestTarget = NearestTarget;
}

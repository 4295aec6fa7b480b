#include "world_hooks.h"

#include "effects.h"
#include "release.h"

WorldHooks worldHooks;

void InstallWorldHooks() {
    worldHooks.spawnReleaseFlash = [](double alphaStep, double x, double y, double scaleStep) {
        SpawnReleaseFlash(alphaStep, x, y, scaleStep);
    };
    worldHooks.spawnPetalBurst = SpawnPetalBurst;
    worldHooks.release = Release;
    worldHooks.nearestTarget = NearestTarget;
}

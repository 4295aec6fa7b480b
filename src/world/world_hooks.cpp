#include "world_hooks.h"

#include "release.h"

WorldHooks worldHooks;

void InstallWorldHooks() {
    worldHooks.release = Release;
    worldHooks.nearestTarget = NearestTarget;
}

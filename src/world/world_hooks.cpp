#include "world_hooks.h"

#include "input_streams.h"
#include "replay_file.h"

WorldHooks worldHooks;

void InstallWorldHooks() {
    worldHooks.clearInputStreams = ClearInputStreams;
    worldHooks.loadReplay = LoadReplay;
}

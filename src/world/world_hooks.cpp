#include "world_hooks.h"

WorldHooks worldHooks;

void InstallWorldHooks() {}

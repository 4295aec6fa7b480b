#include "boss_hooks.h"

#include "world/world_hooks.h"

void InstallBossHooks() {}

#include "boss_hooks.h"

#include "pattern_catalogue.h"
#include "world/world_hooks.h"

void InstallBossHooks() { InstallPatternTable(); }

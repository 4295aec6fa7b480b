#include "enemy_hooks.h"

#include "world/world_hooks.h"

void InstallEnemyHooks() {}

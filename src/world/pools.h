#pragma once
// The world's object pools, each one global, allocated with the program.
#include "items.h"
#include "player_shots.h"

extern C_PShot playerShotPool;
extern C_Item itemPool;

/*
 * Defines the one shot pool and the one item pool.
 */
#include "pools.h"

C_PShot playerShotPool;
C_Item itemPool;

#pragma once
// Fills the world's hooks that the enemies library owns.
void InstallEnemyHooks();

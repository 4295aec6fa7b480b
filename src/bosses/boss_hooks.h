#pragma once
// Fills the world's hooks that the bosses library owns.
void InstallBossHooks();

#pragma once
// The pattern catalogue in blocks of ten, in table order. An empty entry
// is a pattern that does nothing at all.
#include "enemies/enemy.h"

extern const PatternOp kPatterns0To9[10];
extern const PatternOp kPatterns10To19[10];
extern const PatternOp kPatterns20To29[10];

// Fills the enemy pattern table.
void InstallPatternTable();

#pragma once
// The pattern catalogue in blocks of ten, in table order. An empty entry
// is a pattern that does nothing at all; the formation families and the
// mid-bosses leave theirs empty here and are filled in on their own.
#include "enemies/enemy.h"

extern const PatternOp kPatterns0To9[10];
extern const PatternOp kPatterns10To19[10];
extern const PatternOp kPatterns20To29[10];
extern const PatternOp kPatterns30To39[10];
extern const PatternOp kPatterns40To49[10];
extern const PatternOp kPatterns50To59[10];
extern const PatternOp kPatterns60To69[10];

// Fills the enemy pattern table.
void InstallPatternTable();

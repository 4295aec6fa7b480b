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
extern const PatternOp kPatterns70To79[10];
extern const PatternOp kPatterns80To89[10];
extern const PatternOp kPatterns90To99[10];

// The enemies of the chapter-1 boss's fight: 13, 16, 17 and 18.
void Decoy(C_ZakoObj& e);
void WeightlessFamiliar(C_ZakoObj& e);
void Familiar(C_ZakoObj& e);
void Flower(C_ZakoObj& e);

// A spot of the boss's hiding hexagon with its jitter: the y draw first,
// then the x draw. Spots 0..5 clockwise from the upper right.
struct HexagonSpot {
    double x, y;
};
HexagonSpot DrawHexagonSpot(int spot);

// The formation families and the mid-bosses, set into the table on their own.
void LaserCrossCore(C_ZakoObj& e);     // 31
void LaserCrossShield(C_ZakoObj& e);   // 32
void FanMidBoss(C_ZakoObj& e);         // 46
void StreamMidBoss(C_ZakoObj& e);      // 53
void ChainHatch(C_ZakoObj& e);         // 68
void ChainMember(C_ZakoObj& e);        // 69
// A chain member's delay after its leader's death, by the cell it holds.
int ChainDelay(double x, double y);

// A spark of `frames` frames flying off in a random direction, in the attribute of `e`.
void AttributeSpark(const C_ZakoObj& e, int frames, double speed, double scale);

// Fills the enemy pattern table.
void InstallPatternTable();

/*
 * Copies the ten catalogue blocks into patternTable by decade, then sets six formation and
 * mid-boss entries over them.
 */
#include <algorithm>

#include "pattern_catalogue.h"

void InstallPatternTable() {
    const PatternOp* blocks[] = {kPatterns0To9,   kPatterns10To19, kPatterns20To29, kPatterns30To39,
                                 kPatterns40To49, kPatterns50To59, kPatterns60To69, kPatterns70To79,
                                 kPatterns80To89, kPatterns90To99};
    // Block b starts at slot 10 * b; kPatterns / 10 must not exceed the ten pointers above.
    for (int b = 0; b < kPatterns / 10; ++b) std::copy(blocks[b], blocks[b] + 10, patternTable + 10 * b);

    patternTable[31] = LaserCrossCore;
    patternTable[32] = LaserCrossShield;
    patternTable[46] = FanMidBoss;
    patternTable[53] = StreamMidBoss;
    patternTable[68] = ChainHatch;
    patternTable[69] = ChainMember;
}

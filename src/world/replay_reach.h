#pragma once
// How far a replay file's stage blocks reach. Reading stops at a block that
// is cut short or malformed: the stages before it play as recorded, that
// one and any after it with every button released. Such a file is damaged.
struct ReplayReach {
    int blocks = 0;       // blocks read whole
    int lastStage = 0;    // the stage of the last of them; 0 for none
    bool damaged = false;
    int brokenStage = 0;  // the stage the broken block names, when that much of it is there
};

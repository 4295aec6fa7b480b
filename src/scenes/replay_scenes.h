#pragma once
// The replay browser: a hundred slots, ten to a page, to watch one or to
// save the game just played into; and the details of one replay.
#include "task.h"
#include "world/replay_header.h"
#include "world/replay_reach.h"

enum ReplayMode : int {
    kReplayBrowse = 0,
    kReplaySaveThenContinue = 1,
    kReplaySaveThenEnd = 2,
    kReplaySaveThenCardResult = 3,  // back to the result of a card practised
};

constexpr int kReplayPages = 10;
constexpr int kReplayRows = 10;

// Where the browser was left; it reopens there. Slot = page × 10 + row.
extern int replayPage;
extern int replayRow;

// "■考察" (browse) or "■軌跡保存" (the save modes).
class C_Replay : public C_BaseScene {
public:
    C_Replay(ISceneChanger* changer, int mode);
    void Update() override;
    void Draw() override;

private:
    void ReadPage();
    void Decide();
    void Back();

    int mode_;
    ReplayHeader headers_[kReplayRows];
    ReplayReach reaches_[kReplayRows];
};

// "■考察詳細": the replay's figures; decide starts its playback.
class C_ReplayCheck : public C_BaseScene {
public:
    C_ReplayCheck(ISceneChanger* changer, int slot, const ReplayHeader& header, const ReplayReach& reach);
    void Update() override;
    void Draw() override;

private:
    int slot_;
    ReplayHeader header_;
    ReplayReach reach_;
};

// A header read from a slot that holds a replay.
bool IsValidReplay(const ReplayHeader& header);

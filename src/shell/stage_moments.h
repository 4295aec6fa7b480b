#pragma once
// What happens when in a stage, found by watching it frame by frame: the
// player's hits and releases, and where waves and boss phases begin. The
// timeline shows them; jumps go to the waves and phases.
#include <vector>

struct StageMoments {
    bool found = false;  // the whole stage has been watched
    int stage = -1;
    int length = 0;  // the last frame the stage reached
    // Every frame the stage reached, in order: the stage's clock may skip
    // ahead, so a time of play is a position in this list.
    std::vector<int> reached;
    std::vector<int> hits, releases, phases;  // frames, ascending
};

class MomentWatch {
public:
    // From frame 0 of the stage in play.
    void Begin(StageMoments& into);
    // After a loop frame: notes what the game frames it ran brought.
    void AfterFrame();

private:
    StageMoments* into_ = nullptr;
    int frame_ = -1, hits_ = 0, releases_ = 0, bossKey_ = -1;
    std::vector<int> spawned_;
};

// The position in the play of the first frame reached at or after `frame`.
int PlayPosition(const StageMoments& moments, int frame);
// The frame `frames` game frames of play after `frame` (before it when
// negative), within the stage.
int FrameAfterPlaying(const StageMoments& moments, int frame, int frames);
// The frame of the wave or phase before `frame` (a second's grace, so that a
// second press goes further back), or 0; the one after it, or -1.
int PreviousMoment(const StageMoments& moments, int frame);
int NextMoment(const StageMoments& moments, int frame);

/*
 * Notes what happens in a stretch of play and finds frames to jump to in those notes. MomentWatch
 * compares counters of the world after each frame with the values it kept from the frame before;
 * Begin must come first, to give it a target and starting values. The searches below rely on the
 * frames being noted in ascending order.
 */
#include "stage_moments.h"

#include <algorithm>

#include "bosses/boss.h"
#include "enemies/stage/stage_script.h"
#include "world/play_state.h"

namespace {

constexpr int kMergeFrames = 60;  // marks closer than this are one moment
constexpr int kPreviousGrace = 60;

void Mark(std::vector<int>& marks, int frame) {
    // Measured from the last mark kept: after 100, frame 150 is dropped and 160 is kept.
    if (marks.empty() || frame - marks.back() >= kMergeFrames) marks.push_back(frame);
}

// Changes when a boss arrives or leaves, or begins a phase or a card.
int BossKey() {
    for (int i = 0; i < kBossSlots; ++i) {
        if (!bossPool.IsAlive(i)) continue;
        const C_BossObj& boss = *bossPool.slots[i];
        // The leading 1 keeps a living boss apart from 0, the answer for no boss. Two cards
        // started and three phases done give 2032, or 2031 while the phase is 99.
        return 1 + boss.cardsStarted * 1000 + boss.phasesDone * 10 + (boss.phase == 99 ? 0 : 1);
    }
    return 0;
}

}  // namespace

void MomentWatch::Begin(StageMoments& into) {
    into_ = &into;
    into = StageMoments{};
    into.stage = stageIndex;
    frame_ = frameCounter;
    into.reached.push_back(frame_);
    // Starting from the present counts keeps earlier hits and releases out of the new notes.
    hits_ = currentRecord.hitsTaken;
    releases_ = currentRecord.releases;
    bossKey_ = BossKey();
    spawned_.assign(kGroups, 0);
    for (int g = 0; g < kGroups; ++g) spawned_[g] = stageState.waves[g].spawned;
}

// A frame on which the counter stood still is skipped, so it is not noted twice.
void MomentWatch::AfterFrame() {
    // The frame that ends the game counts, though the game is over by then.
    if (!into_ || stageIndex != into_->stage || frameCounter == frame_) return;
    StageMoments& m = *into_;
    frame_ = frameCounter;
    m.length = std::max(m.length, frame_);
    m.reached.push_back(frame_);
    // Hits are not merged as releases are, so the last entry is the exact frame of the latest hit.
    if (currentRecord.hitsTaken > hits_) m.hits.push_back(frame_);
    hits_ = currentRecord.hitsTaken;
    if (currentRecord.releases > releases_) Mark(m.releases, frame_);
    releases_ = currentRecord.releases;
    bool waveBegan = false;
    for (int g = 0; g < kGroups; ++g) {
        const int spawned = stageState.waves[g].spawned;
        waveBegan = waveBegan || (spawned > 0 && spawned_[g] == 0);
        spawned_[g] = spawned;
    }
    const int bossKey = BossKey();
    // A boss that leaves turns the key to 0, which begins no phase.
    const bool phaseBegan = bossKey != bossKey_ && bossKey != 0;
    bossKey_ = bossKey;
    // The frame before the first enemy or the phase shows.
    if (waveBegan || phaseBegan) Mark(m.phases, std::max(0, frame_ - 1));
}

int PlayPosition(const StageMoments& moments, int frame) {
    const auto at = std::lower_bound(moments.reached.begin(), moments.reached.end(), frame);
    return static_cast<int>(at - moments.reached.begin());
}

int FrameAfterPlaying(const StageMoments& moments, int frame, int frames) {
    if (moments.reached.empty()) return std::max(0, frame + frames);
    const int last = static_cast<int>(moments.reached.size()) - 1;
    // Steps through the list, not through frame numbers: with 0, 1, 2, 500, 501 reached, two back
    // from 501 is frame 2. Steps past either end stop there.
    return moments.reached[std::clamp(PlayPosition(moments, frame) + frames, 0, last)];
}

// A mark at 950 is the answer only from frame 1011 on; sooner, the one before it is, so repeated
// presses keep moving back. Without an earlier mark it is the stage's start.
int PreviousMoment(const StageMoments& moments, int frame) {
    const auto after = std::lower_bound(moments.phases.begin(), moments.phases.end(), frame - kPreviousGrace);
    return after == moments.phases.begin() ? 0 : *std::prev(after);
}

// The -1 for no later mark makes the viewer's Seek do nothing.
int NextMoment(const StageMoments& moments, int frame) {
    const auto after = std::upper_bound(moments.phases.begin(), moments.phases.end(), frame);
    return after == moments.phases.end() ? -1 : *after;
}

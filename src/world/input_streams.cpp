/*
 * Turns the held buttons into lists of mask changes per stage, and back into masks. For each game
 * frame RecordOrPlayInput either hands the live mask to Record or asks Play for the stored one,
 * then drives the counters from the result. While recording, eventIndex is a count; in playback it
 * is the position in force. RewindInputStreams therefore has to come before playing a recording,
 * and KeepInputBeforeNow converts the position back to a count.
 */
#include "input_streams.h"

#include <algorithm>

#include "app/input.h"

InputStreams inputStreams;

namespace {

constexpr int kMaxHeldFrames = 999;
constexpr std::uint32_t kGameInputMask = (1u << kActions) - 1;

void Record(InputStream& stream, int frame, std::uint32_t mask) {
    InputStreams& all = inputStreams;
    // Masks 0, 0, 4 on frames 0, 1, 2 store two events, at frames 0 and 2. Frame 0 is stored even
    // when nothing is held, because Play starts from event 0.
    const bool changed = mask != all.lastMask && frame != all.lastFrame;
    if (!changed && !(frame == 0 && stream.eventIndex == 0)) return;
    stream.eventFrames.push_back(frame);
    stream.eventMasks.push_back(static_cast<std::int32_t>(mask));
    ++stream.eventIndex;
    all.lastMask = mask;
    all.lastFrame = frame;
}

// A stage without events, or read only in part, plays with every button released.
std::uint32_t Play(InputStream& stream, int frame) {
    const int entries = static_cast<int>(std::min(stream.eventFrames.size(), stream.eventMasks.size()));
    // Looks one event ahead and needs an exact match, so frames must be played in order without
    // gaps; a skipped event frame would hold the stream there.
    if (stream.eventIndex + 1 < entries && stream.eventFrames[stream.eventIndex + 1] == frame) ++stream.eventIndex;
    if (stream.eventIndex >= entries) return 0;
    return static_cast<std::uint32_t>(stream.eventMasks[stream.eventIndex]) & kGameInputMask;
}

}  // namespace

void ClearInputStreams() {
    for (InputStream& stream : inputStreams.stages) {
        stream.eventFrames.clear();
        stream.eventMasks.clear();
        stream.eventIndex = 0;
    }
    inputStreams.lastMask = 0;
    inputStreams.lastFrame = 0;
}

void RewindInputStreams() {
    for (InputStream& stream : inputStreams.stages) stream.eventIndex = 0;
}

void KeepInputBeforeNow(int stage, int frame) {
    InputStreams& all = inputStreams;
    all.lastMask = 0;
    all.lastFrame = 0;
    for (int s = 0; s < kStreamStages; ++s) {
        InputStream& stream = all.stages[s];
        const int entries = static_cast<int>(std::min(stream.eventFrames.size(), stream.eventMasks.size()));
        int keep = 0;
        if (s < stage) {
            // All but the closing entry a file adds, which no frame reaches.
            keep = entries > 0 && stream.eventFrames[entries - 1] < 0 ? entries - 1 : entries;
        } else if (s == stage && frame > 0) {
            // The event in force on the last frame played, and those before it.
            keep = std::min(stream.eventIndex + 1, entries);
        }
        stream.eventFrames.resize(keep);
        stream.eventMasks.resize(keep);
        stream.eventIndex = keep;
        if (keep > 0) {
            // Stages run in ascending order, so the latest kept event wins, and Record compares
            // the next live mask with it.
            all.lastMask = static_cast<std::uint32_t>(stream.eventMasks[keep - 1]) & kGameInputMask;
            all.lastFrame = stream.eventFrames[keep - 1];
        }
    }
}

void RecordOrPlayInput(int stage, bool playback, int frame) {
    // Outside the stage range live input still reaches the game but is not recorded, and playback
    // reads as released.
    InputStream* stream = stage >= 0 && stage < kStreamStages ? &inputStreams.stages[stage] : nullptr;
    std::uint32_t mask = 0;
    if (playback) {
        if (stream) mask = Play(*stream, frame);
    } else {
        mask = input.heldMask & kGameInputMask;
        if (stream) Record(*stream, frame, mask);
    }
    input.gameMask = mask;
    for (int i = 0; i < kActions; ++i) {
        int& frames = input.gameCounts.frames[i];
        if ((mask >> i) & 1) {
            if (frames < kMaxHeldFrames) ++frames;
        } else {
            frames = 0;
        }
    }
}

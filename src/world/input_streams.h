#pragma once
// The buttons of each stage as a list of changes, kept while playing and
// written to replay files; a replay plays them back frame by frame.
#include <cstdint>
#include <vector>

constexpr int kStreamStages = 10;

struct InputStream {
    // Equal lengths: the frames at which the mask changed and the new masks.
    // Streams read from a file end with one extra entry (frame -1, mask 0).
    std::vector<std::int32_t> eventFrames;
    std::vector<std::int32_t> eventMasks;
    // Recording: the events recorded. Playback: the event in force.
    int eventIndex = 0;
};

struct InputStreams {
    InputStream stages[kStreamStages];
    // The last recorded event, whichever stage it went to.
    std::uint32_t lastMask = 0;
    int lastFrame = 0;
};

extern InputStreams inputStreams;

// Forgets everything recorded or read; each start and continue begins anew.
void ClearInputStreams();

// Every stage's playback back at its first change.
void RewindInputStreams();
// A playback that has played `stage` up to `frame` (exclusive) becomes a
// recording that goes on there: that stage keeps the changes it played,
// earlier stages all of theirs, later stages none.
void KeepInputBeforeNow(int stage, int frame);

// Fills the game's view of the buttons for `frame` of `stage`: live play takes
// the polled mask and records it when it changed (and always at frame 0),
// playback takes the recorded mask. Either way the game's counters follow the
// game mask over game frames only, so frozen frames count for neither.
void RecordOrPlayInput(int stage, bool playback, int frame);

#pragma once
// A piece of music as data: tracks of notes on a beat grid, each track one
// instrument with its place in the mix.
#include <string>
#include <vector>

#include "reverb.h"
#include "voices.h"

namespace assets::audio {

struct Note {
    double beat = 0;      // start, in beats from the song's start
    double length = 1;    // held for this many beats
    int pitch = 60;       // MIDI note number
    float velocity = 0.8f;
};

struct Track {
    std::string name;
    Voice voice;
    float gain = 1.0f;
    float pan = 0.0f;       // -1 left .. 1 right
    float reverb = 0.2f;    // send levels
    float delay = 0.0f;
    double humanizeMs = 0;  // timing looseness; velocity varies with it
    std::vector<Note> notes;
};

enum class SongEnding {
    RingOut,       // played once: the last notes and the hall die away after the end
    LoopToBeat,    // the player jumps from the end back to `loopBeat`
    FoldIntoStart, // the whole file loops: what rings past the end is mixed onto the start
};

struct Song {
    std::string name;
    double bpm = 120;
    double lengthBeats = 0;
    SongEnding ending = SongEnding::RingOut;
    // For LoopToBeat: the bars before the end must repeat the bars before
    // this beat; the file stops at the end and its last moments are blended
    // into the moments before this beat, so the jump carries on what rang.
    double loopBeat = 0;
    ReverbSettings reverb;
    double delayBeats = 0.75;
    float delayFeedback = 0.3f;
    std::vector<Track> tracks;

    double SecondsPerBeat() const { return 60.0 / bpm; }
    double FramesPerBeat() const;
    std::size_t FrameAt(double beat) const;
};

// Renders the mix at unit gain; the caller normalizes.
Stereo RenderSong(const Song& song);

}  // namespace assets::audio

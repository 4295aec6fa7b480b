#pragma once
// Writing parts into tracks. Every pattern is a string of tokens, one token
// per step of `step` beats: "-" holds the previous note, "." is a rest and
// "|" marks a bar for the reader.
#include <string_view>
#include <vector>

#include "notation.h"
#include "song.h"

namespace assets::audio {

// A tune of note names ("e5"), `transpose` semitones up.
void AddMelody(Track& track, double startBeat, double step, std::string_view notes, float velocity,
               int transpose = 0);

// Each chord held for its span, `voices` chord tones stacked from `lowest` up.
void AddPad(Track& track, const std::vector<ChordSpan>& chords, int lowest, int voices, float velocity);

// Chords struck in a rhythm: "x", "X" and "o" as for percussion, each
// striking `voices` chord tones from `lowest` up. Restarts on every chord.
void AddChordRhythm(Track& track, const std::vector<ChordSpan>& chords, double step, std::string_view pattern,
                    int lowest, int voices, float velocity);

// Broken chords: digits pick the n-th chord tone counted up from `lowest`.
// The pattern restarts on every chord; each note rings `ring` beats (0: one step).
void AddArpeggio(Track& track, const std::vector<ChordSpan>& chords, double step, std::string_view pattern,
                 int lowest, float velocity, double ring = 0);

// Bass line: "R" the chord's bass note, "3", "5", "7" those degrees of the
// chord, "8" the root an octave up; in the octave from `lowest`. Restarts on
// every chord.
void AddBass(Track& track, const std::vector<ChordSpan>& chords, double step, std::string_view pattern, int lowest,
             float velocity);

// Percussion: "x" a hit, "X" an accent, "o" a ghost note, played `repeats`
// times in a row at `pitch`.
void AddRhythm(Track& track, double startBeat, double step, std::string_view pattern, float velocity,
               int repeats = 1, int pitch = 60);

}  // namespace assets::audio

#pragma once
// Text notation for writing the songs: note names, chord symbols and chord
// progressions. Bad tokens are logged and read as rests.
#include <optional>
#include <string_view>
#include <vector>

namespace assets::audio {

// "c4" is middle C (MIDI 60); "f#5", "bb3". Answers nothing for other text.
std::optional<int> ParsePitch(std::string_view name);

struct Chord {
    int root = 0;                // pitch class, C = 0
    int bass = 0;                // pitch class the bass plays (another one for slash chords)
    std::vector<int> intervals;  // semitones above the root, starting with 0
};

// "Am", "F#m7", "Bb", "Csus4", "G7", "Dmaj7", "Eadd9", "Bdim", "C/E".
std::optional<Chord> ParseChord(std::string_view symbol);

struct ChordSpan {
    double beat = 0;
    double length = 0;
    Chord chord;
};

// One chord symbol per `beatsPerToken` beats from `startBeat`; "-" holds the
// previous chord for one more token.
std::vector<ChordSpan> Progression(double startBeat, double beatsPerToken, std::string_view text);

// Splits at whitespace and at "|", which marks bars for the reader.
std::vector<std::string_view> Tokens(std::string_view text);

}  // namespace assets::audio

/*
 * Turns text patterns and chord lists into notes appended to a track. WalkPattern does the timing
 * for the patterned parts: it steps through the tokens, skips rests and holds, and hands each
 * remaining token to a callback that picks pitch and velocity. The chord parts call it once per
 * chord span, which is why their patterns restart there, while melodies and rhythms use one long
 * span. Tokens that a callback can't read are logged and leave a gap, so the timing of later notes
 * doesn't shift.
 */
#include "arranger.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace assets::audio {

namespace {

// Walks a pattern over a span of beats, repeating it, and calls `play` for
// each sounding token with its start and its length including the holds.
template <typename Play>
void WalkPattern(std::string_view pattern, double start, double end, double step, Play play) {
    const std::vector<std::string_view> steps = Tokens(pattern);
    // An empty pattern has to leave here, because the lookup below takes the index modulo the
    // number of steps.
    if (steps.empty()) return;
    std::size_t i = 0;
    // The beat is a running sum of steps, so rounding can leave it a hair below the end; the
    // tolerance prevents an extra step there.
    for (double beat = start; beat < end - 1e-9; beat += step, ++i) {
        const std::string_view token = steps[i % steps.size()];
        if (token == "-" || token == ".") continue;
        double length = step;
        // Counts the holds that follow, wrapping round the pattern but stopping at the end of the
        // span. With a step of 0.5, "e5 - - ." gives e5 a length of 1.5, and the outer loop then
        // passes over both holds.
        for (std::size_t j = i + 1; beat + (j - i) * step < end - 1e-9 && steps[j % steps.size()] == "-"; ++j) {
            length += step;
        }
        play(token, beat, length);
    }
}

int PitchAtOrAbove(int pitchClass, int lowest) { return lowest + ((pitchClass - lowest) % 12 + 12) % 12; }

// The chord's tones from `lowest` upward, as far as needed.
std::vector<int> ChordLadder(const Chord& chord, int lowest, std::size_t count) {
    std::vector<int> classes;
    for (int interval : chord.intervals) classes.push_back((chord.root + interval) % 12);
    std::vector<int> ladder;
    // Scans semitone by semitone, so the ladder starts on whichever chord tone comes first, not
    // necessarily the root: root 9 with intervals 0, 3, 7 from 48 gives 48, 52, 57. The ten-octave
    // limit ends the search for a chord without intervals, which returns an empty ladder.
    for (int pitch = lowest; ladder.size() < count && pitch < lowest + 120; ++pitch) {
        if (std::find(classes.begin(), classes.end(), pitch % 12) != classes.end()) ladder.push_back(pitch);
    }
    return ladder;
}

// "x" a hit, "X" an accent, "o" a ghost note; anything else is not a hit.
std::optional<float> HitVelocity(std::string_view token, float velocity) {
    if (token == "x") return velocity;
    // Accents saturate at full velocity: 0.7 becomes 0.91, but 0.85 would reach 1.105 and is held
    // at 1.
    if (token == "X") return std::min(1.0f, velocity * 1.3f);
    if (token == "o") return velocity * 0.45f;
    return std::nullopt;
}

void LogBad(std::string_view token) {
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "assets: unreadable step '%.*s', taken as a rest\n", int(token.size()), token.data());
}

}  // namespace

void AddMelody(Track& track, double startBeat, double step, std::string_view notes, float velocity,
               int transpose) {
    // The span is exactly one pass, so the tune doesn't repeat.
    const double end = startBeat + double(Tokens(notes).size()) * step;
    WalkPattern(notes, startBeat, end, step, [&](std::string_view token, double beat, double length) {
        if (const auto pitch = ParsePitch(token)) {
            track.notes.push_back({beat, length, *pitch + transpose, velocity});
        } else {
            LogBad(token);
        }
    });
}

void AddPad(Track& track, const std::vector<ChordSpan>& chords, int lowest, int voices, float velocity) {
    for (const ChordSpan& span : chords) {
        for (int pitch : ChordLadder(span.chord, lowest, std::size_t(voices))) {
            track.notes.push_back({span.beat, span.length, pitch, velocity});
        }
    }
}

void AddChordRhythm(Track& track, const std::vector<ChordSpan>& chords, double step, std::string_view pattern,
                    int lowest, int voices, float velocity) {
    for (const ChordSpan& span : chords) {
        const std::vector<int> tones = ChordLadder(span.chord, lowest, std::size_t(voices));
        WalkPattern(pattern, span.beat, span.beat + span.length, step,
                    [&](std::string_view token, double beat, double length) {
                        const auto v = HitVelocity(token, velocity);
                        if (!v) {
                            LogBad(token);
                            return;
                        }
                        for (int pitch : tones) track.notes.push_back({beat, length, pitch, *v});
                    });
    }
}

void AddArpeggio(Track& track, const std::vector<ChordSpan>& chords, double step, std::string_view pattern,
                 int lowest, float velocity, double ring) {
    for (const ChordSpan& span : chords) {
        // Ten tones, one for each digit a token can hold.
        const std::vector<int> ladder = ChordLadder(span.chord, lowest, 10);
        WalkPattern(pattern, span.beat, span.beat + span.length, step,
                    [&](std::string_view token, double beat, double length) {
                        // The length test comes first so that only single-character tokens are
                        // read as digits; the last test covers a ladder that came out shorter than
                        // ten.
                        if (token.size() != 1 || token[0] < '0' || token[0] > '9' ||
                            std::size_t(token[0] - '0') >= ladder.size()) {
                            LogBad(token);
                            return;
                        }
                        // A positive ring replaces the length from the pattern, holds included, so
                        // notes may overlap the ones after them.
                        track.notes.push_back({beat, ring > 0 ? ring : length, ladder[std::size_t(token[0] - '0')],
                                               velocity});
                    });
    }
}

void AddBass(Track& track, const std::vector<ChordSpan>& chords, double step, std::string_view pattern, int lowest,
             float velocity) {
    for (const ChordSpan& span : chords) {
        const Chord& chord = span.chord;
        auto degree = [&](std::size_t index) {
            // A chord with too few intervals falls back to a perfect fifth, 7 semitones above the
            // root.
            return chord.intervals.size() > index ? chord.intervals[index] : 7;
        };
        WalkPattern(pattern, span.beat, span.beat + span.length, step,
                    [&](std::string_view token, double beat, double length) {
                        int pitch;
                        if (token == "R") {
                            // This follows the chord's bass note, which may differ from its root;
                            // the other degrees count from the root.
                            pitch = PitchAtOrAbove(chord.bass, lowest);
                        } else if (token == "3") {
                            pitch = PitchAtOrAbove(chord.root + degree(1), lowest);
                        } else if (token == "5") {
                            pitch = PitchAtOrAbove(chord.root + degree(2), lowest);
                        } else if (token == "7") {
                            // A triad has no fourth interval, so "7" then means a minor seventh,
                            // 10 semitones up.
                            pitch = PitchAtOrAbove(chord.root + (chord.intervals.size() > 3 ? degree(3) : 10), lowest);
                        } else if (token == "8") {
                            pitch = PitchAtOrAbove(chord.root, lowest) + 12;
                        } else {
                            LogBad(token);
                            return;
                        }
                        track.notes.push_back({beat, length, pitch, velocity});
                    });
    }
}

void AddRhythm(Track& track, double startBeat, double step, std::string_view pattern, float velocity, int repeats,
               int pitch) {
    // Sixteen tokens of 0.25 beats played twice span 8 beats. A negative repeat count is treated
    // as zero, which gives an empty span and no notes.
    const double end = startBeat + double(Tokens(pattern).size()) * step * std::max(repeats, 0);
    WalkPattern(pattern, startBeat, end, step, [&](std::string_view token, double beat, double length) {
        const auto v = HitVelocity(token, velocity);
        if (!v) {
            LogBad(token);
            return;
        }
        track.notes.push_back({beat, length, pitch, *v});
    });
}

}  // namespace assets::audio

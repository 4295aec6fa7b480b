#pragma once
// The synthesized instruments. Each voice renders one note into a pair of
// buffers that the caller has sized with `LengthFrames` and zeroed; the voice
// adds into them. The caller pans and mixes.
#include <cstddef>
#include <cstdint>
#include <variant>

#include "envelope.h"
#include "sample_buffer.h"

namespace assets::audio {

struct NoteRender {
    double hz = 440.0;
    float velocity = 1.0f;      // 0..1, shapes loudness and brightness
    std::size_t gateFrames = 0; // how long the note is held
    std::uint64_t seed = 0;     // for the voice's noise
};

// How a sustained voice moves around its pitch: a scoop up into the note,
// then vibrato that fades in, so that short notes stay clean.
struct PitchExpression {
    double scoopCents = 0;     // starts this far below pitch
    double scoopTime = 0.05;
    double vibratoCents = 0;
    double vibratoRate = 5.5;
    double vibratoDelay = 0.3;
    double CentsAt(double seconds) const;
    // The vibrato alone, -1..1, faded in: also drives a breath's swell.
    double VibratoAt(double seconds) const;
};

// Plucked string (koto, harp): Karplus-Strong loop excited by a filtered
// noise burst.
struct PluckVoice {
    double decay = 2.5;        // seconds to fall 60 dB at A4; low notes ring longer
    double brightness = 0.6;   // 0 dull .. 1 bright
    double pluckPoint = 0.14;  // fraction of the string; near the bridge sounds nasal
    double release = 0.25;     // damping once the note is let go
    float attackClick = 0.25f; // plectrum noise
    std::size_t LengthFrames(const NoteRender& note) const;
    void Render(const NoteRender& note, float* left, float* right) const;
};

// Two-operator FM: bells, celesta, electric piano, plucked bass.
struct FmVoice {
    double ratio = 1.0;        // modulator frequency / carrier frequency
    double index = 2.0;        // modulation index at the attack
    double indexDecay = 0.6;   // 60 dB fall of the index: brightness fades like a struck bar
    double velocityToIndex = 0.5;
    AdsrShape amp{0.002, 1.5, 0.0, 0.3};
    double detuneCents = 0;    // a second carrier, panned opposite, for width
    std::size_t LengthFrames(const NoteRender& note) const;
    void Render(const NoteRender& note, float* left, float* right) const;
};

// Subtractive synth: detuned saws and a square through a resonant low-pass.
// Pads, strings, brass stabs, leads and basses.
struct AnalogVoice {
    int saws = 1;
    double detuneCents = 0;    // spread of the unison saws
    double spread = 0;         // 0..1, unison saws fanned across the stereo field
    float sawMix = 1.0f;
    float squareMix = 0.0f;
    float subMix = 0.0f;       // a sine under the saws...
    double subRatio = 0.5;     // ...an octave below (0.5) or at the note's pitch (1.0, for basses)
    double cutoff = 2000.0;    // Hz once the filter envelope has settled
    double cutoffEnv = 0.0;    // octaves added at the envelope's peak
    double keyTrack = 0.5;     // 1 = the cutoff follows the pitch fully
    double resonance = 0.7;
    AdsrShape amp{0.01, 0.5, 0.8, 0.2};
    AdsrShape filter{0.005, 0.3, 0.0, 0.3};
    PitchExpression pitch;
    std::size_t LengthFrames(const NoteRender& note) const;
    void Render(const NoteRender& note, float* left, float* right) const;
};

// Breathy end-blown flute (shakuhachi, ryuteki): a few harmonics, air noise
// tuned to the tone, a chiff at the attack, a scoop up to pitch and vibrato.
struct BreathVoice {
    float harmonic2 = 0.3f;
    float harmonic3 = 0.12f;
    float breath = 0.12f;
    float chiff = 0.35f;
    double attack = 0.05;
    double release = 0.15;
    PitchExpression pitch{70, 0.07, 16, 5.2, 0.25};
    std::size_t LengthFrames(const NoteRender& note) const;
    void Render(const NoteRender& note, float* left, float* right) const;
};

enum class Drum {
    Kick,
    Snare,
    ClosedHat,
    OpenHat,
    Crash,
    Taiko,      // big festival drum
    Shime,      // small tight drum, for rolls
    Tom,
    Shaker,
    Clappers,   // hyoshigi woodblocks
};

// Percussion: the note's pitch tunes the drum around its natural pitch
// (MIDI 60 = natural). Every hit of one pitch is the same sound, so the
// renderer synthesizes each once.
struct DrumVoice {
    Drum drum = Drum::Kick;
    double decay = 1.0;        // scales the drum's natural decay
    std::size_t LengthFrames(const NoteRender& note) const;
    void Render(const NoteRender& note, float* left, float* right) const;
};

// A drum hit on its own, at full level: also used by the sound effects.
Mono SynthesizeDrum(Drum drum, double tune, double decayScale, std::uint64_t seed);

using Voice = std::variant<PluckVoice, FmVoice, AnalogVoice, BreathVoice, DrumVoice>;

}  // namespace assets::audio

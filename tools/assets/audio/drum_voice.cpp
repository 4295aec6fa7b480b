/*
 * Synthesizes drum hits from three kinds of layer: decaying sine partials for skins and bars,
 * filtered noise for strikes and rattle, and a cluster of square waves for cymbals. SynthesizeDrum
 * sizes a mono buffer from the drum's natural length, adds the layers that drum needs, then evens
 * out the peak. DrumVoice renders a note by synthesizing the hit afresh from the note's seed and
 * adding it to both channels.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "filters.h"
#include "oscillators.h"
#include "random.h"
#include "voices.h"

namespace assets::audio {

namespace {

struct Mode {
    double ratio;   // of the fundamental
    float level;
    double decay;   // seconds for 60 dB
};

// The constant is the natural log of 0.001, so the result falls from 1 at time zero to 0.001 at
// the given time. The floor avoids a division by zero.
double Fall60(double t, double seconds) { return std::exp(-6.9078 * t / std::max(seconds, 1e-4)); }

// A struck membrane or bar: decaying partials whose pitch drops from
// `bend` times the fundamental as the head relaxes after the strike.
void AddModes(Mono& out, double hz, std::initializer_list<Mode> modes, double bend, double bendTime) {
    for (const Mode& mode : modes) {
        double phase = 0;
        const std::size_t frames = std::min(out.size(), SecondsToFrames(mode.decay));
        for (std::size_t n = 0; n < frames; ++n) {
            const double t = double(n) / kSampleRate;
            // The pitch glides exponentially to its resting value. The kick starts at 48 * 3.2 =
            // 153.6 Hz and is near 87 Hz after its bend time of 0.03 s. A bend of 1 keeps the
            // pitch constant.
            const double f = hz * mode.ratio * (1.0 + (bend - 1.0) * std::exp(-t / bendTime));
            out[n] += mode.level * float(Fall60(t, mode.decay)) * Sine(phase);
            phase = Wrap(phase + f / kSampleRate);
        }
    }
}

enum class Band { Low, Mid, High };

// Filtered noise with an attack ramp and a 60 dB decay.
void AddNoise(Mono& out, Rng& rng, Band band, double hz, double q, float level, double attack, double decay) {
    Svf filter(hz, q);
    const std::size_t frames = std::min(out.size(), SecondsToFrames(attack + decay));
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = double(n) / kSampleRate;
        // The ramp reaches 1 just where the decay takes over from 1, so there is no step between
        // them. An attack of zero skips the ramp and its division.
        const double env = t < attack ? t / attack : Fall60(t - attack, decay);
        const Svf::Out f = filter.Process(rng.Bipolar());
        const float s = band == Band::Low ? f.low : band == Band::Mid ? f.band : f.high;
        out[n] += level * float(env) * s;
    }
}

// The six detuned square waves of a classic drum machine's cymbals.
void AddMetal(Mono& out, double tune, float level, double decay, double highpass) {
    constexpr std::array<double, 6> kHz = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    Svf filter(highpass, 0.9);
    std::array<double, 6> phase{};
    const std::size_t frames = std::min(out.size(), SecondsToFrames(decay));
    for (std::size_t n = 0; n < frames; ++n) {
        float s = 0;
        for (std::size_t i = 0; i < kHz.size(); ++i) {
            // Only the tuning scales these frequencies: at tune 1 the lowest square runs at 205.3
            // * 1.7, about 349 Hz.
            const double step = kHz[i] * 1.7 * tune / kSampleRate;
            s += phase[i] < 0.5 ? 1.0f : -1.0f;
            phase[i] = Wrap(phase[i] + step);
        }
        // Dividing by the number of squares keeps the filter input within -1..1 even when all of
        // them agree, as they do on the first sample.
        out[n] += level * float(Fall60(double(n) / kSampleRate, decay)) * filter.High(s / 6.0f);
    }
}

// How long each drum rings at its natural decay.
double DrumSeconds(Drum drum) {
    // At a decay scale of 1 each length exceeds the longest layer of its drum, such as 2.6 s for
    // the crash against 2.502 s of noise. Lengthening a layer means raising its entry too, since
    // layers are cut at the end of the buffer.
    switch (drum) {
    case Drum::Kick: return 0.5;
    case Drum::Snare: return 0.35;
    case Drum::ClosedHat: return 0.09;
    case Drum::OpenHat: return 0.5;
    case Drum::Crash: return 2.6;
    case Drum::Taiko: return 1.4;
    case Drum::Shime: return 0.3;
    case Drum::Tom: return 0.7;
    case Drum::Shaker: return 0.14;
    case Drum::Clappers: return 0.15;
    }
    return 0.5;
}

}  // namespace

Mono SynthesizeDrum(Drum drum, double tune, double decayScale, std::uint64_t seed) {
    // One generator feeds the noise layers in turn, so the same seed repeats a hit exactly, while
    // reordering or adding noise layers changes the ones after them.
    Rng rng(seed);
    const double d = decayScale;
    Mono out(SecondsToFrames(DrumSeconds(drum) * d));
    switch (drum) {
    case Drum::Kick:
        AddModes(out, 48.0 * tune, {{1.0, 1.0f, 0.45 * d}}, 3.2, 0.03);
        // The strike lasts a fixed 12 ms and doesn't follow the decay scale, so a longer kick
        // keeps the same click.
        AddNoise(out, rng, Band::High, 3000.0, 0.7, 0.35f, 0.0005, 0.012);
        // Soft clipping thickens the kick with overtones, and it depends on level, so it has to
        // come before the peak is normalized.
        for (float& s : out) s = std::tanh(1.6f * s);
        break;
    case Drum::Snare:
        AddModes(out, 185.0 * tune, {{1.0, 0.6f, 0.12 * d}, {1.78, 0.3f, 0.08 * d}}, 1.15, 0.01);
        AddNoise(out, rng, Band::High, 1400.0, 0.8, 0.8f, 0.0008, 0.3 * d);
        break;
    case Drum::ClosedHat:
        AddMetal(out, tune, 0.8f, 0.08 * d, 7000.0);
        AddNoise(out, rng, Band::High, 8000.0, 0.7, 0.35f, 0.0005, 0.06 * d);
        break;
    case Drum::OpenHat:
        AddMetal(out, tune, 0.8f, 0.45 * d, 7000.0);
        AddNoise(out, rng, Band::High, 8000.0, 0.7, 0.35f, 0.001, 0.4 * d);
        break;
    case Drum::Crash:
        AddMetal(out, tune * 1.3, 0.5f, 2.4 * d, 4500.0);
        AddNoise(out, rng, Band::High, 5000.0, 0.6, 0.7f, 0.002, 2.5 * d);
        AddNoise(out, rng, Band::Mid, 3200.0, 1.5, 0.3f, 0.002, 1.2 * d);
        break;
    case Drum::Taiko:
        // The ratios 1, 1.594 and 2.136 are those of an ideal round membrane, which aren't whole
        // multiples and so give a drum-like tone.
        AddModes(out, 62.0 * tune, {{1.0, 1.0f, 1.3 * d}, {1.594, 0.45f, 0.6 * d}, {2.136, 0.25f, 0.35 * d}}, 1.35,
                 0.025);
        AddNoise(out, rng, Band::Low, 700.0, 0.7, 0.7f, 0.001, 0.06);
        AddNoise(out, rng, Band::Mid, 2200.0, 1.5, 0.25f, 0.0003, 0.01);
        break;
    case Drum::Shime:
        AddModes(out, 320.0 * tune, {{1.0, 0.8f, 0.2 * d}, {1.594, 0.4f, 0.12 * d}, {2.136, 0.2f, 0.08 * d}}, 1.1,
                 0.008);
        AddNoise(out, rng, Band::Mid, 3500.0, 1.2, 0.6f, 0.0003, 0.015);
        break;
    case Drum::Tom:
        AddModes(out, 105.0 * tune, {{1.0, 1.0f, 0.6 * d}, {1.5, 0.3f, 0.25 * d}}, 1.6, 0.04);
        AddNoise(out, rng, Band::Mid, 1500.0, 0.8, 0.2f, 0.0005, 0.05);
        break;
    case Drum::Shaker:
        // With no partials to tune, the tuning shifts the centre of the noise band instead.
        AddNoise(out, rng, Band::Mid, 6500.0 * tune, 1.2, 1.0f, 0.012, 0.12 * d);
        break;
    case Drum::Clappers:
        AddModes(out, 1850.0 * tune, {{1.0, 1.0f, 0.09 * d}, {1.47, 0.6f, 0.06 * d}, {2.6, 0.3f, 0.03 * d}}, 1.0, 1.0);
        AddNoise(out, rng, Band::High, 4000.0, 0.7, 0.6f, 0.0002, 0.006);
        break;
    }
    NormalizePeak(out, 0.9f);
    return out;
}

// Depends on the drum and its decay, not on how long the note is held. It must use the same
// product as the buffer in SynthesizeDrum, because Render writes that whole buffer.
std::size_t DrumVoice::LengthFrames(const NoteRender&) const { return SecondsToFrames(DrumSeconds(drum) * decay); }

void DrumVoice::Render(const NoteRender& note, float* left, float* right) const {
    // MIDI note 60 plays the drum at its natural pitch, and an octave higher doubles the tuning.
    const Mono hit = SynthesizeDrum(drum, note.hz / MidiToHz(60), decay, note.seed);
    for (std::size_t n = 0; n < hit.size(); ++n) {
        left[n] += note.velocity * hit[n];
        right[n] += note.velocity * hit[n];
    }
}

}  // namespace assets::audio

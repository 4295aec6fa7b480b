#pragma once
// Small building blocks for the sound effects: swept oscillators, filtered
// noise, envelopes and a room. Every effect is a mono buffer; the game pans it.
#include <cmath>
#include <cstdint>

#include "filters.h"
#include "oscillators.h"
#include "random.h"
#include "sample_buffer.h"

namespace assets::audio::sfx {

inline Mono Make(double seconds) { return Mono(SecondsToFrames(seconds)); }

// 60 dB of decay over `t60` seconds.
inline double Decay(double t, double t60) { return std::exp(-6.9078 * t / t60); }
// A linear rise over `attack`, then the decay.
inline double AttackDecay(double t, double attack, double t60) {
    return t < attack ? t / attack : Decay(t - attack, t60);
}
// Exponential glide from `from` to `to` Hz over `seconds`, then held.
inline double Glide(double t, double from, double to, double seconds) {
    return from * std::pow(to / from, std::min(t / seconds, 1.0));
}

// A frequency gliding exponentially from `from` to `to` Hz in `glide`
// seconds and then holding, with an optional vibrato-like wobble.
struct Sweep {
    double from;
    double to;
    double glide = 0.001;
    double wobble = 0;     // depth, as a fraction of the frequency
    double wobbleHz = 0;
    double operator()(double t) const { return Glide(t, from, to, glide) * (1.0 + wobble * Sine(t * wobbleHz)); }
};

// A level that rises over `attack` and then falls 60 dB in `t60`.
struct Strike {
    double level;
    double attack;
    double t60;
    double operator()(double t) const { return level * AttackDecay(t, attack, t60); }
};

enum class Wave { Sine, Triangle, Square, Saw };

inline float WaveAt(Wave wave, double phase, double step) {
    switch (wave) {
    case Wave::Sine: return Sine(phase);
    case Wave::Triangle: return float(4.0 * std::fabs(phase - 0.5) - 1.0);
    case Wave::Square: return Square(phase, step);
    case Wave::Saw: return Saw(phase, step);
    }
    return 0.0f;
}

// An oscillator from `start` for `seconds`, its frequency and level given as
// functions of the time since its start (a Sweep and a Strike, or any other).
template <typename Freq, typename Level>
void AddTone(Mono& out, Wave wave, double start, double seconds, Freq freq, Level level) {
    const std::size_t first = SecondsToFrames(start);
    const std::size_t frames = SecondsToFrames(seconds);
    double phase = 0;
    for (std::size_t n = 0; n < frames && first + n < out.size(); ++n) {
        const double t = double(n) / kSampleRate;
        const double step = freq(t) / kSampleRate;
        out[first + n] += float(level(t)) * WaveAt(wave, phase, step);
        phase = Wrap(phase + step);
    }
}

enum class Band { Low, Mid, High };

// White noise through a state-variable filter whose cutoff follows `cutoff`.
template <typename Cutoff, typename Level>
void AddNoise(Mono& out, double start, double seconds, Band band, Cutoff cutoff, double q, Level level,
              std::uint64_t seed) {
    Rng rng(seed);
    Svf filter;
    const std::size_t first = SecondsToFrames(start);
    const std::size_t frames = SecondsToFrames(seconds);
    for (std::size_t n = 0; n < frames && first + n < out.size(); ++n) {
        const double t = double(n) / kSampleRate;
        if (n % 16 == 0) filter.Set(cutoff(t), q);
        const Svf::Out f = filter.Process(rng.Bipolar());
        const float s = band == Band::Low ? f.low : band == Band::Mid ? f.band : f.high;
        out[first + n] += float(level(t)) * s;
    }
}

// A struck bell or bar: a two-operator FM note at `hz` dying in `seconds`;
// ratios that are not whole numbers give metal and glass.
void AddBell(Mono& out, double start, double hz, double seconds, float level, double ratio, double index);

// Repeats that each come `delay` seconds later, `feedback` times as loud.
void AddEcho(Mono& out, double delay, float feedback, double toneHz);

// The hall of the music, mixed in at `wet`.
void AddRoom(Mono& out, double roomSize, float wet);

// Takes the edge off the top: a gentle one-pole low-pass.
void Soften(Mono& out, double cutoffHz);

// Fades the last `seconds` to silence so no effect ends on a click.
void FadeOut(Mono& out, double seconds);

}  // namespace assets::audio::sfx

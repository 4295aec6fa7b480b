// The heroine's short cry when she is hit: "kya!", made from a glottal
// buzz through moving vowel resonances, no recorded voice.
#include <array>

#include "sfx_toolkit.h"
#include "sound_effects.h"

namespace assets::audio::sfx {

namespace {

struct Formant {
    double from;  // Hz in the "i" the cry starts on
    double to;    // Hz in the open "a" it opens into
    double q;
    float gain;
};

// A girl's voice: the vowel's resonances sit high.
constexpr std::array<Formant, 4> kFormants = {{
    {350.0, 950.0, 8.0, 1.0f},
    {2700.0, 1450.0, 12.0, 0.55f},
    {3400.0, 3000.0, 16.0, 0.3f},
    {4300.0, 4100.0, 18.0, 0.15f},
}};

constexpr double kLength = 0.36;

}  // namespace

Mono VoiceCue() {
    Mono out = Make(kLength + 0.05);
    // The "k": a short burst of air before the voice starts.
    AddNoise(out, 0.0, 0.025, Band::Mid, Sweep{2600.0, 2600.0}, 2.0, Strike{0.5, 0.0, 0.02}, 12);

    constexpr double kVoiceStart = 0.02;
    std::array<Svf, kFormants.size()> filters;
    OnePole tilt(1800.0);
    Rng breath(34);
    double phase = 0;
    const std::size_t first = SecondsToFrames(kVoiceStart);
    const std::size_t frames = SecondsToFrames(kLength);
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = double(n) / kSampleRate;
        // Pitch leaps up in surprise, then falls away.
        const double f0 = t < 0.05 ? 520.0 + 1400.0 * t : 590.0 * std::pow(0.62, (t - 0.05) / 0.3);
        if (n % 16 == 0) {
            const double open = std::min(t / 0.07, 1.0);  // "i" to "a"
            for (std::size_t i = 0; i < kFormants.size(); ++i) {
                filters[i].Set(kFormants[i].from + (kFormants[i].to - kFormants[i].from) * open, kFormants[i].q);
            }
        }
        const double step = f0 * (1.0 + 0.01 * Sine(t * 6.0)) / kSampleRate;
        const float source = tilt.Lowpass(Saw(phase, step)) + 0.08f * breath.Bipolar();
        phase = Wrap(phase + step);
        float s = 0;
        for (std::size_t i = 0; i < kFormants.size(); ++i) s += kFormants[i].gain * filters[i].Band(source);
        const double level = t < 0.015 ? t / 0.015 : t < 0.12 ? 1.0 : Decay(t - 0.12, 0.3);
        out[first + n] += float(level) * s;
    }
    FadeOut(out, 0.04);
    return out;
}

}  // namespace assets::audio::sfx

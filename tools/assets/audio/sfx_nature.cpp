// Water, wind and soft things.
#include <numbers>

#include "sfx_toolkit.h"
#include "sound_effects.h"

namespace assets::audio::sfx {

namespace {

// Bubbles chirp upwards as they close; `count` of them scattered over `spread`
// seconds from `start`, between `lowHz` and `highHz`.
void AddBubbles(Mono& out, double start, double spread, int count, double lowHz, double highHz, float level,
                std::uint64_t seed) {
    // Each bubble takes four draws in a fixed order, so adding or moving one changes the bubbles
    // that follow.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double at = start + spread * rng.Uniform();
        // Spreads the pitches evenly by octave, not by Hz: a draw of 0.5 between 500 and 1600
        // gives about 894 Hz. Both limits must be above zero.
        const double hz = lowHz * std::pow(highHz / lowHz, rng.Uniform());
        const double life = 0.03 + 0.04 * rng.Uniform();
        const double loud = level * (0.5 + 0.5 * rng.Uniform());
        // The pitch climbs in a straight line to 1.6 times its start, so 1000 Hz ends near 1600.
        AddTone(out, Wave::Sine, at, life, [=](double t) { return hz * (1.0 + 4.0 * t / life * 0.15); },
                Strike{loud, 0.002, life});
    }
}

}  // namespace

Mono Wind() {
    Mono out = Make(1.9);
    // One gust: the howl rises and falls in pitch with its strength.
    const auto gust = [](double t) { return std::sin(std::numbers::pi * std::min(t / 1.8, 1.0)); };
    // The cutoff swells from 380 to 1280 Hz at 0.9 s and back. The noise outlasts the 1.8 s gust,
    // and the clamp in `gust` holds the level at zero there instead of letting the sine turn
    // negative.
    AddNoise(out, 0.0, 1.85, Band::Mid, [&](double t) { return 380.0 + 900.0 * gust(t); }, 3.0,
             [&](double t) { return 1.2 * gust(t); }, 31);
    // Squaring keeps the hiss to the height of the gust: at half strength it has only a quarter of
    // its level.
    AddNoise(out, 0.0, 1.85, Band::High, Sweep{4000.0, 4000.0}, 0.7,
             [&](double t) { return 0.12 * gust(t) * gust(t); }, 32);
    FadeOut(out, 0.1);
    return out;
}

Mono Water() {
    Mono out = Make(0.6);
    AddTone(out, Wave::Sine, 0.0, 0.2, Sweep{170.0, 60.0, 0.15}, Strike{0.7, 0.003, 0.18});
    AddNoise(out, 0.0, 0.45, Band::Low, Sweep{1800.0, 350.0, 0.35}, 1.2, Strike{0.8, 0.004, 0.35}, 61);
    AddBubbles(out, 0.01, 0.3, 14, 500.0, 1600.0, 0.35f, 62);
    FadeOut(out, 0.06);
    return out;
}

Mono Splash() {
    Mono out = Make(0.55);
    AddNoise(out, 0.0, 0.35, Band::Mid, Sweep{4200.0, 1600.0, 0.3}, 0.9, Strike{0.8, 0.006, 0.28}, 171);
    AddNoise(out, 0.0, 0.2, Band::Low, Sweep{700.0, 700.0}, 0.8, Strike{0.5, 0.003, 0.15}, 172);
    // The latest bubble can end at 0.49 s, just where the fade begins.
    AddBubbles(out, 0.02, 0.4, 20, 1400.0, 4200.0, 0.25f, 173);
    FadeOut(out, 0.06);
    return out;
}

Mono Pop() {
    Mono out = Make(0.26);
    AddTone(out, Wave::Sine, 0.0, 0.24, Sweep{640.0, 320.0, 0.16}, Strike{1.0, 0.006, 0.22});
    // An octave above the main tone throughout, since both glide over the same 0.16 s.
    AddTone(out, Wave::Sine, 0.0, 0.15, Sweep{1280.0, 640.0, 0.16}, Strike{0.2, 0.006, 0.12});
    AddNoise(out, 0.0, 0.03, Band::Low, Sweep{1200.0, 1200.0}, 0.7, Strike{0.3, 0.0, 0.025}, 161);
    FadeOut(out, 0.03);
    return out;
}

}  // namespace assets::audio::sfx

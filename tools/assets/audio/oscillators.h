#pragma once
// Oscillator building blocks. Phases are in cycles (1.0 = one period), which
// keeps frequency sweeps and FM free of 2*pi bookkeeping.
#include <cmath>

namespace assets::audio {

inline double MidiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }
inline double CentsToRatio(double cents) { return std::exp2(cents / 1200.0); }

inline constexpr int kSineTableSize = 4096;
// kSineTableSize + 1 entries of one sine period; the last repeats the first.
const float* SineTable();

// Table sine, accurate to about 1e-6: the music spends most of its time here.
inline float Sine(double phaseCycles) {
    const float* table = SineTable();
    const double x = (phaseCycles - std::floor(phaseCycles)) * kSineTableSize;
    const int i = static_cast<int>(x);
    const float frac = float(x - i);
    return table[i] + frac * (table[i + 1] - table[i]);
}

// Band-limited step correction for a phase `t` advancing by `dt` per sample.
inline float PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return float(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return float(t * t + t + t + 1.0);
    }
    return 0.0f;
}

inline double Wrap(double phase) { return phase - std::floor(phase); }

// Anti-aliased sawtooth in [-1, 1].
inline float Saw(double phase, double dt) { return float(2.0 * phase - 1.0) - PolyBlep(phase, dt); }

// Anti-aliased square in [-1, 1], built from two saws half a cycle apart.
inline float Square(double phase, double dt) { return 0.5f * (Saw(phase, dt) - Saw(Wrap(phase + 0.5), dt)); }

}  // namespace assets::audio

/*
 * Derives filter coefficients from cutoff and resonance without touching the filters' running
 * state, so both can be retuned mid-note.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sample_buffer.h"

namespace assets::audio {

void Svf::Set(double cutoffHz, double q) {
    // The tangent below grows without limit towards half the sample rate, so the cutoff stops just
    // short.
    const double fc = std::clamp(cutoffHz, 10.0, kSampleRate * 0.49);
    const double g = std::tan(std::numbers::pi * fc / kSampleRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void OnePole::Set(double cutoffHz) {
    coef_ = 1.0 - std::exp(-2.0 * std::numbers::pi * std::max(cutoffHz, 1.0) / kSampleRate);
}

}  // namespace assets::audio

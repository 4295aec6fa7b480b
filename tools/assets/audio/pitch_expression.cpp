/*
 * Computes a note's pitch offset in cents over time, from vibrato and an initial scoop.
 */
#include <algorithm>
#include <cmath>

#include "oscillators.h"
#include "voices.h"

namespace assets::audio {

double PitchExpression::VibratoAt(double seconds) const {
    // Silent until half the delay, full at one and a half: 0.2 s fades in from 0.1 to 0.3 s.
    const double fadeIn = std::clamp(seconds / std::max(vibratoDelay, 0.001) - 0.5, 0.0, 1.0);
    return fadeIn * Sine(seconds * vibratoRate);
}

double PitchExpression::CentsAt(double seconds) const {
    double cents = vibratoCents * VibratoAt(seconds);
    // Starts scoopCents low and closes in exponentially.
    if (scoopCents != 0) cents -= scoopCents * std::exp(-seconds / std::max(scoopTime, 0.001));
    return cents;
}

}  // namespace assets::audio

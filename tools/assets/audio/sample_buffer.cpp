/*
 * Measures and scales sample buffers; the stereo versions treat both sides as one signal with a
 * shared level.
 */
#include "sample_buffer.h"

#include <algorithm>
#include <cmath>

namespace assets::audio {

float Peak(const Mono& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Peak(const Stereo& samples) { return std::max(Peak(samples.left), Peak(samples.right)); }

double Rms(const Stereo& samples) {
    if (samples.Frames() == 0) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < samples.Frames(); ++i) {
        sum += double(samples.left[i]) * samples.left[i] + double(samples.right[i]) * samples.right[i];
    }
    // Two samples per frame, hence the factor 2.
    return std::sqrt(sum / (2.0 * samples.Frames()));
}

void NormalizePeak(Mono& samples, float peak) {
    const float current = Peak(samples);
    // A silent or empty buffer has no peak to scale from, and dividing by it would fill silence
    // with NaN.
    if (current <= 0) return;
    for (float& s : samples) s *= peak / current;
}

}  // namespace assets::audio

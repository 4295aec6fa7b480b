/*
 * Converts envelope times into per-sample steps and factors once, so that stepping needs only
 * additions and multiplications, and works out how long a note sounds.
 */
#include "envelope.h"

#include <algorithm>
#include <cmath>

#include "sample_buffer.h"

namespace assets::audio {

namespace {

// Per-sample factor that shrinks a value by 60 dB in `seconds`.
double Fall60Coef(double seconds) {
    // A time of zero gives factor 0, which makes the level reach its target in a single sample.
    return seconds <= 0 ? 0.0 : std::exp(std::log(0.001) / (seconds * kSampleRate));
}

}  // namespace

Adsr::Adsr(const AdsrShape& shape, std::size_t gateFrames)
    : shape_(shape),
      gate_(gateFrames),
      attackStep_(shape.attack <= 0 ? 1.0 : 1.0 / (shape.attack * kSampleRate)),
      decayCoef_(Fall60Coef(shape.decay)),
      releaseCoef_(Fall60Coef(shape.release)) {}

std::size_t SoundingFrames(const AdsrShape& shape, std::size_t gateFrames) {
    const std::size_t held =
        shape.sustain > 0 ? gateFrames : std::min(gateFrames, SecondsToFrames(shape.attack + shape.decay));
    return held + SecondsToFrames(shape.release);
}

}  // namespace assets::audio

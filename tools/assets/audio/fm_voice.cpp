/*
 * Renders a two-operator FM note: a modulator sine shifts the phase of a carrier sine, and the
 * shift shrinks over time so the tone starts bright and mellows. A nonzero detune adds a second
 * carrier for width, and the amplitude envelope sets both the loudness and the length.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "oscillators.h"
#include "voices.h"

namespace assets::audio {

std::size_t FmVoice::LengthFrames(const NoteRender& note) const { return SoundingFrames(amp, note.gateFrames); }

void FmVoice::Render(const NoteRender& note, float* left, float* right) const {
    Adsr envelope(amp, note.gateFrames);
    const std::size_t length = LengthFrames(note);
    const double carrierStep = note.hz / kSampleRate;
    const double modStep = carrierStep * ratio;
    const double detunedStep = carrierStep * CentsToRatio(detuneCents);
    // Index in cycles rather than radians, to match the oscillator phase.
    const double index0 = index * (1.0 - velocityToIndex + velocityToIndex * note.velocity) / (2.0 * std::numbers::pi);
    const double indexCoef = std::exp(std::log(0.001) / (std::max(indexDecay, 0.001) * kSampleRate));
    const bool wide = detuneCents != 0;
    const float gain = 0.5f * note.velocity;

    double carrier = 0, detuned = 0, mod = 0, idx = index0;
    for (std::size_t n = 0; n < length; ++n) {
        const double m = idx * Sine(mod);
        const float a = gain * envelope.Next();
        const float main = Sine(carrier + m);
        if (wide) {
            const float other = Sine(detuned + m);
            // Each carrier leans three to one towards its own side, and the weights add up to 1 in
            // both channels.
            left[n] += a * (0.75f * main + 0.25f * other);
            right[n] += a * (0.25f * main + 0.75f * other);
        } else {
            left[n] += a * main;
            right[n] += a * main;
        }
        carrier = Wrap(carrier + carrierStep);
        detuned = Wrap(detuned + detunedStep);
        mod = Wrap(mod + modStep);
        // The index settles at a fifth of its attack value, never to a sine.
        idx = index0 * 0.2 + (idx - index0 * 0.2) * indexCoef;
    }
}

}  // namespace assets::audio

/*
 * Renders a flute-like note: a sine with two harmonics, band-passed air noise and a short noisy
 * chiff at the onset, all added equally to both channels. Pitch and breath swell are refreshed
 * every 16 samples, while the envelope and noise advance on every sample.
 */
#include <cmath>

#include "filters.h"
#include "oscillators.h"
#include "random.h"
#include "voices.h"

namespace assets::audio {

namespace {

constexpr std::size_t kControlBlock = 16;

}  // namespace

std::size_t BreathVoice::LengthFrames(const NoteRender& note) const {
    // The envelope sustains at full level, so the release tail always follows the whole gate.
    return note.gateFrames + SecondsToFrames(release);
}

void BreathVoice::Render(const NoteRender& note, float* left, float* right) const {
    Adsr envelope({attack, 0.0, 1.0, release}, note.gateFrames);
    Rng rng(note.seed);
    // The air noise sits on the second harmonic, where an end-blown flute's
    // edge tone is strongest.
    Svf air(note.hz * 2.0, 2.0);
    Svf chiffBand(note.hz * 3.0, 1.0);
    const std::size_t chiffFrames = SecondsToFrames(0.05);
    const std::size_t length = LengthFrames(note);
    const float gain = 0.22f * note.velocity;

    double phase = 0, step = note.hz / kSampleRate;
    float swell = 1.0f;
    for (std::size_t n = 0; n < length; ++n) {
        if (n % kControlBlock == 0) {
            const double t = double(n) / kSampleRate;
            step = note.hz * CentsToRatio(pitch.CentsAt(t)) / kSampleRate;
            // The player's breath pulses with the vibrato.
            swell = float(1.0 + 0.1 * pitch.VibratoAt(t));
        }
        // The harmonics are whole multiples of one phase, so wrapping it causes no jump in them.
        const float tone = Sine(phase) + harmonic2 * Sine(2.0 * phase) + harmonic3 * Sine(3.0 * phase);
        phase = Wrap(phase + step);
        const float noise = rng.Bipolar();
        float s = tone + breath * 3.0f * air.Band(noise);
        // The chiff fades linearly to nothing over 50 ms, so it ends without a click.
        if (n < chiffFrames) s += chiff * 4.0f * chiffBand.Band(noise) * float(chiffFrames - n) / float(chiffFrames);
        s *= gain * swell * envelope.Next();
        left[n] += s;
        right[n] += s;
    }
}

}  // namespace assets::audio

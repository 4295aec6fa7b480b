/*
 * Renders one note of a subtractive synth voice by adding it into the left and right buffers. Up
 * to seven detuned saws are spread across the stereo field, a square and a sub oscillator join
 * them, and the sum passes a low-pass filter with its own envelope before the amplitude envelope
 * shapes it. LengthFrames decides how many frames Render writes, so both buffers must hold at
 * least that many.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "filters.h"
#include "oscillators.h"
#include "voices.h"

namespace assets::audio {

namespace {

constexpr int kMaxSaws = 7;
constexpr std::size_t kControlBlock = 16;  // pitch and cutoff move every 16 samples

}  // namespace

std::size_t AnalogVoice::LengthFrames(const NoteRender& note) const { return SoundingFrames(amp, note.gateFrames); }

void AnalogVoice::Render(const NoteRender& note, float* left, float* right) const {
    const int count = std::clamp(saws, 1, kMaxSaws);
    std::array<double, kMaxSaws> phase{}, detune{};
    std::array<float, kMaxSaws> toLeft{}, toRight{};
    for (int i = 0; i < count; ++i) {
        const double pos = count == 1 ? 0.0 : 2.0 * i / (count - 1) - 1.0;  // -1..1
        detune[i] = CentsToRatio(detuneCents * pos);
        phase[i] = (i * 0.318) - std::floor(i * 0.318);  // free-running oscillators never start in phase
        // Equal-power panning: the squares of the two gains add up to 1. The spread must stay
        // within -1..1, or a square root gets a negative argument.
        const double pan = spread * pos;
        toLeft[i] = float(std::sqrt(0.5 * (1.0 - pan)));
        toRight[i] = float(std::sqrt(0.5 * (1.0 + pan)));
    }
    // Detuned saws add up roughly by power, so dividing by the root of their count keeps the
    // loudness steady as saws are added.
    const float sawGain = sawMix / std::sqrt(float(count));

    Adsr ampEnv(amp, note.gateFrames);
    Adsr filterEnv(filter, note.gateFrames);
    Svf filterL, filterR;
    const bool stereo = spread > 0 && count > 1;
    // With keyTrack 1 the cutoff doubles for each octave above middle C; with 0 it ignores the
    // note.
    const double tracked = cutoff * std::pow(note.hz / 261.63, keyTrack);
    const std::size_t length = LengthFrames(note);
    const float gain = 0.35f * note.velocity;

    double squarePhase = 0, subPhase = 0, baseStep = note.hz / kSampleRate;
    float filterLevel = 0;
    for (std::size_t n = 0; n < length; ++n) {
        if (n % kControlBlock == 0) {
            const double t = double(n) / kSampleRate;
            baseStep = note.hz * CentsToRatio(pitch.CentsAt(t)) / kSampleRate;
            // The envelope moves the cutoff in octaves. filterLevel comes from the preceding
            // sample, so the first block starts at the unmodulated cutoff.
            const double fc = tracked * std::exp2(cutoffEnv * filterLevel);
            filterL.Set(fc, resonance);
            if (stereo) filterR.Set(fc, resonance);
        }
        float l = 0, r = 0;
        for (int i = 0; i < count; ++i) {
            const double step = baseStep * detune[i];
            const float s = Saw(phase[i], step) * sawGain;
            l += s * toLeft[i];
            r += s * toRight[i];
            phase[i] += step;
            if (phase[i] >= 1.0) phase[i] -= 1.0;
        }
        float common = 0;
        if (squareMix > 0) common += squareMix * Square(squarePhase, baseStep);
        squarePhase = Wrap(squarePhase + baseStep);
        if (subMix > 0) common += subMix * Sine(subPhase);
        subPhase = Wrap(subPhase + subRatio * baseStep);

        filterLevel = filterEnv.Next();
        const float a = gain * ampEnv.Next();
        if (stereo) {
            left[n] += a * filterL.Low(l + common * 0.7071f);
            right[n] += a * filterR.Low(r + common * 0.7071f);
        } else {
            // A single centred saw reaches l and r at 0.7071 each, so this sum restores it to full
            // level and one filter is enough.
            const float s = a * filterL.Low((l + r) * 0.7071f + common);
            left[n] += s;
            right[n] += s;
        }
    }
}

}  // namespace assets::audio

#include <algorithm>
#include <cmath>
#include <vector>

#include "filters.h"
#include "random.h"
#include "voices.h"

namespace assets::audio {

namespace {

double RingSeconds(const PluckVoice& voice, double hz) { return voice.decay * std::sqrt(440.0 / hz); }

// Loop gain per pass that makes the string fall 60 dB in `seconds`.
double LoopGain(double hz, double seconds) { return std::pow(10.0, -3.0 / (hz * std::max(seconds, 0.01))); }

}  // namespace

std::size_t PluckVoice::LengthFrames(const NoteRender& note) const {
    const double ring = std::min(RingSeconds(*this, note.hz), note.gateFrames / double(kSampleRate) + release);
    return SecondsToFrames(ring) + 1;
}

void PluckVoice::Render(const NoteRender& note, float* left, float* right) const {
    // The two-tap loop filter delays by `tap` samples; the rest of the period
    // is an integer delay plus a first-order all-pass for the fraction.
    const double tap = 0.5 - 0.35 * brightness;
    const double period = kSampleRate / note.hz;
    int delay = static_cast<int>(period - tap);
    double frac = period - tap - delay;
    if (frac < 0.2 && delay > 2) {
        --delay;
        frac += 1.0;
    }
    const double allpass = (1.0 - frac) / (1.0 + frac);

    Rng rng(note.seed);
    std::vector<double> line(std::size_t(std::max(delay, 2)));
    OnePole tone(800.0 + 9000.0 * brightness * (0.4 + 0.6 * note.velocity));
    for (double& s : line) s = tone.Lowpass(rng.Bipolar());
    // Plucking near the end of the string removes the harmonics that have a
    // node there.
    const std::size_t notch = std::max<std::size_t>(1, std::size_t(pluckPoint * line.size()));
    std::vector<double> excitation(line);
    for (std::size_t i = notch; i < line.size(); ++i) excitation[i] -= line[i - notch];
    double mean = 0;
    for (double s : excitation) mean += s;
    mean /= double(excitation.size());
    for (std::size_t i = 0; i < line.size(); ++i) line[i] = excitation[i] - mean;

    const double held = LoopGain(note.hz, RingSeconds(*this, note.hz));
    const double damped = LoopGain(note.hz, release);
    const std::size_t length = LengthFrames(note);
    const std::size_t clickFrames = SecondsToFrames(0.006);
    Svf click(3500.0, 1.2);
    const float gain = 0.6f * note.velocity;

    double previous = 0, apIn = 0, apOut = 0;
    std::size_t pos = 0;
    for (std::size_t n = 0; n < length; ++n) {
        const double y = line[pos];
        const double smoothed = (1.0 - tap) * y + tap * previous;
        previous = y;
        const double shifted = allpass * smoothed + apIn - allpass * apOut;
        apIn = smoothed;
        apOut = shifted;
        line[pos] = shifted * (n < note.gateFrames ? held : damped);
        if (++pos == line.size()) pos = 0;

        float s = float(y);
        if (n < clickFrames) s += attackClick * click.Band(rng.Bipolar()) * float(clickFrames - n) / float(clickFrames);
        // Fade the last few milliseconds so a cut never clicks.
        const std::size_t remaining = length - n;
        if (remaining < 256) s *= float(remaining) / 256.0f;
        left[n] += gain * s;
        right[n] += gain * s;
    }
}

}  // namespace assets::audio

/*
 * Adds struck bells to a mono buffer and treats what the buffer already holds with echo, hall,
 * low-pass and a closing fade. The treatments work on the sound present when they are called, so
 * they come after the layers they should affect. None of them lengthens the buffer: tails are cut
 * at its end, so an effect needs spare time for them and fades last.
 */
#include "sfx_toolkit.h"

#include <algorithm>

#include "reverb.h"
#include "voices.h"

namespace assets::audio::sfx {

void AddBell(Mono& out, double start, double hz, double seconds, float level, double ratio, double index) {
    FmVoice bell;
    bell.ratio = ratio;
    bell.index = index;
    bell.indexDecay = seconds * 0.5;
    bell.amp = {0.001, seconds, 0.0, 0.05};
    const NoteRender note{hz, 1.0f, SecondsToFrames(seconds), 0};
    Mono left(bell.LengthFrames(note)), right(left.size());
    bell.Render(note, left.data(), right.data());
    const std::size_t first = SecondsToFrames(start);
    for (std::size_t i = 0; i < left.size() && first + i < out.size(); ++i) {
        out[first + i] += level * 0.5f * (left[i] + right[i]);
    }
}

void AddEcho(Mono& out, double delay, float feedback, double toneHz) {
    // At least one frame, or the delay line would be empty and the first read out of bounds.
    const std::size_t lag = std::max<std::size_t>(1, SecondsToFrames(delay));
    OnePole tone(toneHz);
    Mono line(lag);
    std::size_t pos = 0;
    for (float& s : out) {
        const float echo = line[pos];
        // The low-pass sits inside the loop, so the repeats grow duller as they go round.
        line[pos] = s + feedback * tone.Lowpass(echo);
        if (++pos == lag) pos = 0;
        s += echo;
    }
}

void AddRoom(Mono& out, double roomSize, float wet) {
    Stereo hall(out.size());
    AddReverb({roomSize, 0.5, 0.01}, out, hall);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += wet * 0.5f * (hall.left[i] + hall.right[i]);
}

void Soften(Mono& out, double cutoffHz) {
    OnePole filter(cutoffHz);
    for (float& s : out) s = filter.Lowpass(s);
}

void FadeOut(Mono& out, double seconds) {
    const std::size_t frames = std::min(out.size(), SecondsToFrames(seconds));
    // Counts back from the end, so the last sample becomes exactly zero; four frames get gains of
    // 0.75, 0.5, 0.25 and 0.
    for (std::size_t i = 0; i < frames; ++i) out[out.size() - 1 - i] *= float(i) / float(frames);
}

}  // namespace assets::audio::sfx

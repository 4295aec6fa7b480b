/*
 * Runs two equally long circular buffers in lockstep, each fed by its own input plus the other's
 * filtered output.
 */
#include "stereo_delay.h"

#include <algorithm>

#include "filters.h"

namespace assets::audio {

void AddStereoDelay(const DelaySettings& settings, const Stereo& send, Stereo& out) {
    // At least one frame, because the loop reads index 0 even when the delay rounds down to
    // nothing.
    const std::size_t length = std::max<std::size_t>(1, SecondsToFrames(settings.seconds));
    Mono lineL(length), lineR(length);
    OnePole toneL(settings.toneHz), toneR(settings.toneHz);
    std::size_t pos = 0;
    for (std::size_t n = 0; n < out.Frames(); ++n) {
        // Both slots are read before either is overwritten, since each write needs the other
        // side's old value. With length 3, a left input at frame 0 sounds left at frame 3 and
        // right at frame 6.
        const float echoL = lineL[pos];
        const float echoR = lineR[pos];
        // The left input starts on the left; every pass swaps sides.
        lineL[pos] = send.left[n] + settings.feedback * toneL.Lowpass(echoR);
        lineR[pos] = send.right[n] + settings.feedback * toneR.Lowpass(echoL);
        if (++pos == length) pos = 0;
        out.left[n] += echoL;
        out.right[n] += echoR;
    }
}

}  // namespace assets::audio

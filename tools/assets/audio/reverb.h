#pragma once
// A hall for the music: eight damped combs and four all-passes per side
// (the classic Schroeder-Moorer layout), the right side slightly longer for
// width. Linear and time-invariant, so a loop's tail can be folded onto its
// start.
#include "sample_buffer.h"

namespace assets::audio {

struct ReverbSettings {
    double roomSize = 0.8;   // 0..1, longer tail
    double damping = 0.4;    // 0..1, darker tail
    double preDelay = 0.02;  // seconds
};

// Adds the wet response of `send` into `out` (same length).
void AddReverb(const ReverbSettings& settings, const Mono& send, Stereo& out);

}  // namespace assets::audio

#pragma once
// Ping-pong echo: each repeat crosses to the other side and loses some top.
#include "sample_buffer.h"

namespace assets::audio {

struct DelaySettings {
    double seconds = 0.3;
    float feedback = 0.35f;
    double toneHz = 4000.0;  // low-pass inside the feedback loop
};

// Adds the echoes of `send` into `out` (same length); linear, like the reverb.
void AddStereoDelay(const DelaySettings& settings, const Stereo& send, Stereo& out);

}  // namespace assets::audio

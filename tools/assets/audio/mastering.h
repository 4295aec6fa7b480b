#pragma once
// Brings a finished mix to the loudness the game's pieces share. The curve is
// applied sample by sample with no memory, so a seamless loop stays seamless.
#include "sample_buffer.h"

namespace assets::audio {

struct MasterLevels {
    double targetRms = 0.15;   // about -16.5 dBFS
    float knee = 0.55f;        // below this the signal passes untouched
    float ceiling = 0.8f;      // nothing goes above this; Vorbis needs the headroom
    double maxOvershoot = 1.6; // the loudest peak may reach this before the knee
};

void Master(Stereo& mix, const MasterLevels& levels = {});

}  // namespace assets::audio

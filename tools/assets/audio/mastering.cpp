#include "mastering.h"

#include <algorithm>
#include <cmath>

namespace assets::audio {

namespace {

// Identity below the knee, then a tanh shoulder that approaches the ceiling.
float Shape(float x, float knee, float ceiling) {
    const float a = std::fabs(x);
    if (a <= knee) return x;
    const float room = ceiling - knee;
    return std::copysign(knee + room * std::tanh((a - knee) / room), x);
}

}  // namespace

void Master(Stereo& mix, const MasterLevels& levels) {
    const double rms = Rms(mix);
    const float peak = Peak(mix);
    if (rms <= 0 || peak <= 0) return;
    const float gain = float(std::min(levels.targetRms / rms, levels.maxOvershoot / peak));
    for (Mono* side : {&mix.left, &mix.right}) {
        for (float& s : *side) s = Shape(s * gain, levels.knee, levels.ceiling);
    }
}

}  // namespace assets::audio

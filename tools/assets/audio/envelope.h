#pragma once
// Attack-decay-sustain-release envelope stepped once per sample. Times are in
// seconds; decay and release are the times to fall by 60 dB, which is how
// struck and plucked sounds are usually described.
#include <cstddef>

namespace assets::audio {

struct AdsrShape {
    double attack = 0.005;
    double decay = 0.3;
    double sustain = 1.0;
    double release = 0.2;
};

// Frames until a note held for `gateFrames` falls silent: a shape without
// sustain is done once its decay has run out, even if still held.
std::size_t SoundingFrames(const AdsrShape& shape, std::size_t gateFrames);

class Adsr {
public:
    Adsr(const AdsrShape& shape, std::size_t gateFrames);
    float Next() {
        if (frame_++ >= gate_) {
            level_ *= releaseCoef_;
        } else if (attacking_) {
            level_ += attackStep_;
            if (level_ >= 1.0) {
                level_ = 1.0;
                attacking_ = false;
            }
        } else {
            level_ = shape_.sustain + (level_ - shape_.sustain) * decayCoef_;
        }
        return float(level_);
    }

private:
    AdsrShape shape_;
    std::size_t gate_;
    std::size_t frame_ = 0;
    double level_ = 0;
    double attackStep_;
    double decayCoef_;
    double releaseCoef_;
    bool attacking_ = true;
};

}  // namespace assets::audio

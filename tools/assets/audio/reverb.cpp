/*
 * Adds a hall's response to a mix, one side at a time. Each side gets its own fresh filters, so
 * nothing carries over between sides or calls. The mono send is delayed and scaled down, runs
 * through the combs in parallel, and their sum passes the all-passes in series. The tail stops
 * where the output buffer ends, so the caller has to leave room for it.
 */
#include "reverb.h"

#include <array>
#include <vector>

namespace assets::audio {

namespace {

constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
// Extra samples in each right-side delay line, so the first comb is 1116 long on the left and 1139
// on the right.
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;

class Comb {
public:
    Comb(int length, float feedback, float damping)
        : line_(std::size_t(length)), feedback_(feedback), damping_(damping) {}
    float Process(float x) {
        const float y = line_[pos_];
        // A one-pole low-pass inside the loop: higher damping makes treble die faster on each
        // pass.
        store_ = y * (1.0f - damping_) + store_ * damping_;
        line_[pos_] = x + store_ * feedback_;
        if (++pos_ == line_.size()) pos_ = 0;
        return y;
    }

private:
    std::vector<float> line_;
    float feedback_, damping_, store_ = 0;
    std::size_t pos_ = 0;
};

class Allpass {
public:
    explicit Allpass(int length) : line_(std::size_t(length)) {}
    float Process(float x) {
        const float delayed = line_[pos_];
        line_[pos_] = x + delayed * 0.5f;
        if (++pos_ == line_.size()) pos_ = 0;
        return delayed - x;
    }

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
};

void RenderSide(const ReverbSettings& settings, const Mono& send, int spread, Mono& out) {
    // Stays below 1 even at roomSize 1, where it is 0.98, so the echoes die away; the default 0.8
    // gives 0.924.
    const float feedback = float(0.7 + 0.28 * settings.roomSize);
    const float damping = float(settings.damping);
    std::vector<Comb> combs;
    for (int length : kCombs) combs.emplace_back(length + spread, feedback, damping);
    std::vector<Allpass> allpasses;
    for (int length : kAllpasses) allpasses.emplace_back(length + spread);

    const std::size_t preDelay = SecondsToFrames(settings.preDelay);
    for (std::size_t n = 0; n < out.size(); ++n) {
        // The guard keeps the unsigned index from wrapping below zero.
        const float x = n >= preDelay ? send[n - preDelay] * kInputGain : 0.0f;
        float y = 0;
        for (Comb& comb : combs) y += comb.Process(x);
        for (Allpass& allpass : allpasses) y = allpass.Process(y);
        out[n] += y;
    }
}

}  // namespace

void AddReverb(const ReverbSettings& settings, const Mono& send, Stereo& out) {
    RenderSide(settings, send, 0, out.left);
    RenderSide(settings, send, kStereoSpread, out.right);
}

}  // namespace assets::audio

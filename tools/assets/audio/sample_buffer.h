#pragma once
// Sample buffers shared by the sound effects and the music: 32-bit float
// samples at the game's mixing rate, nominally within [-1, 1].
#include <cstddef>
#include <vector>

namespace assets::audio {

inline constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;

    explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
    std::size_t Frames() const { return left.size(); }
    void Resize(std::size_t frames) {
        left.resize(frames);
        right.resize(frames);
    }
};

inline std::size_t SecondsToFrames(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

float Peak(const Mono& samples);
float Peak(const Stereo& samples);
double Rms(const Stereo& samples);
// Scales so that the loudest sample reaches `peak`; silence stays silent.
void NormalizePeak(Mono& samples, float peak);

}  // namespace assets::audio

/*
 * Builds a complete mono 16-bit PCM file in memory, a 44-byte header followed by the samples, then
 * hands it to WriteBytes in one piece. Numbers go through PutLe, so they come out little-endian
 * whatever the host's byte order.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "output_folder.h"

namespace assets::audio {

namespace {

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Mono& samples) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kChannels * kBytesPerSample);

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out the tag and itself: 44 - 8 = 36 header bytes, plus the data.
    PutLe(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLe(bytes, 16, 4);  // fmt chunk size
    PutLe(bytes, 1, 2);   // PCM
    PutLe(bytes, kChannels, 2);
    PutLe(bytes, kSampleRate, 4);
    PutLe(bytes, kSampleRate * kChannels * kBytesPerSample, 4);
    PutLe(bytes, kChannels * kBytesPerSample, 2);
    PutLe(bytes, 8 * kBytesPerSample, 2);
    bytes += "data";
    PutLe(bytes, dataBytes, 4);
    for (float s : samples) {
        // Clamping first keeps the 16-bit cast from wrapping; -1 becomes -32767, and -0.5 rounds
        // to -16384.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutLe(bytes, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    }

    return WriteBytes(path, bytes);
}

}  // namespace assets::audio

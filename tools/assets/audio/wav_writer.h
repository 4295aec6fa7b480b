#pragma once
// 16-bit PCM WAV files, the format the game loads its sound effects from.
#include <filesystem>

#include "sample_buffer.h"

namespace assets::audio {

// Writes a mono file; samples beyond [-1, 1] are clamped. Logs and answers
// false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Mono& samples);

}  // namespace assets::audio

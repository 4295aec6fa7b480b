#pragma once
// Ogg Vorbis files for the music. The encoder runs at a fixed quality and a
// fixed stream serial, so the same samples always give the same bytes.
#include <cstddef>
#include <filesystem>
#include <optional>

#include "sample_buffer.h"

namespace assets::audio {

struct OggLoop {
    std::size_t startFrame = 0;
    std::size_t lengthFrames = 0;
};

// `loop`, when given, is also written as LOOPSTART/LOOPLENGTH comments, which
// SDL_mixer honours for sample-exact looping. Logs and answers false when the
// encoder or the file fails.
bool WriteOgg(const std::filesystem::path& path, const Stereo& samples, int serial,
              const std::optional<OggLoop>& loop);

}  // namespace assets::audio

#pragma once
// Loop points for Ogg Vorbis music. SDL_mixer's Vorbis decoder jumps from a
// LOOPSTART / LOOPLENGTH pair in the comment header back to the loop start
// inside its own decoding, sample-exact, so a looping track continues without
// a gap. The game sets its loop points in code, so the track's bytes in memory
// get these two tags written in (replacing any loop tags the file had).
#include <cstdint>
#include <optional>
#include <vector>

namespace plat {

// The Ogg file `ogg` with a loop from `loopMs` to its end, or nothing when it
// is not a single Vorbis stream or the point lies at or past the end.
std::optional<std::vector<std::uint8_t>> WithLoopTags(const std::vector<std::uint8_t>& ogg,
                                                       int loopMs);

}  // namespace plat

#pragma once
// The pixel size written in a PNG file's header, without decoding it.
#include <cstdint>
#include <vector>

namespace plat {

bool ReadPngSize(const std::vector<std::uint8_t>& file, int* width, int* height);

}  // namespace plat

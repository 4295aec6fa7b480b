/*
 * Checks the signature and the leading IHDR chunk, then reads the two big-endian sizes behind it.
 */
#include "png_size.h"

#include <cstring>

namespace plat {

bool ReadPngSize(const std::vector<std::uint8_t>& file, int* width, int* height) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach exactly to the end of the height at offset 20.
    if (file.size() < 24 || std::memcmp(file.data(), kSignature, 8) != 0 ||
        std::memcmp(file.data() + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [&](size_t at) {
        return (std::uint32_t{file[at]} << 24) | (std::uint32_t{file[at + 1]} << 16) |
               (std::uint32_t{file[at + 2]} << 8) | std::uint32_t{file[at + 3]};
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // Rejected sizes leave the outputs untouched; the limit also keeps the casts to int exact.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace plat

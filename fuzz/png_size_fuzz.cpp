// Any bytes read as a PNG give a size of 1..16384 each way, or a refusal
// that leaves the answer untouched.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/platform/png_size.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int width = -7, height = -7;
    const bool read = plat::ReadPngSize(std::vector<std::uint8_t>(data, data + size), &width, &height);
    const bool sized = width >= 1 && width <= 16384 && height >= 1 && height <= 16384;
    if (read ? sized : width == -7 && height == -7) return 0;
    __builtin_trap();
}

// Any bytes given to the loop-tag writer, with a loop point from the first two
// bytes, give nothing or an Ogg file that the writer takes again and leaves
// as it is: its pages hold the same headers and the same loop.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/platform/ogg_loop_tags.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int loopMs = static_cast<std::int16_t>(data[0] | data[1] << 8);
    const std::vector<std::uint8_t> ogg(data + 2, data + size);
    const auto tagged = plat::WithLoopTags(ogg, loopMs);
    if (!tagged) return 0;
    const auto again = plat::WithLoopTags(*tagged, loopMs);
    if (again && *again == *tagged) return 0;
    __builtin_trap();
}

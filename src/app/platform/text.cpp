/*
 * Cuts CP932 text to a byte limit, walking from the start because a trail byte alone can look like
 * a lead byte.
 */
#include "text.h"

namespace text {

std::string_view CutBytes(std::string_view cp932, int bytes) {
    if (bytes <= 0) return {};
    if (static_cast<size_t>(bytes) >= cp932.size()) return cp932;
    size_t i = 0;
    const size_t limit = static_cast<size_t>(bytes);
    while (i < limit) {
        const size_t width = IsLeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
        // Two double-byte characters cut at 3 bytes stop here with i at 2.
        if (i + width > limit) break;
        i += width;
    }
    return cp932.substr(0, i);
}

}  // namespace text

/*
 * Computes the sine table on the first call and keeps it; concurrent first callers wait for that
 * one initialization.
 */
#include "oscillators.h"

#include <array>
#include <numbers>

namespace assets::audio {

const float* SineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i) t[i] = float(std::sin(2.0 * std::numbers::pi * i / kSineTableSize));
        return t;
    }();
    return table.data();
}

}  // namespace assets::audio

#pragma once
// How much of a wrapped model the chapter's cameras can see before the fog
// (which ends 800 units away) hides it, in the model's own x/z: a rounded
// rectangle (superellipse of exponent 4). Anything outside never reaches the
// screen, so leaving it out only saves triangles.
#include <cmath>

namespace assets::mqo {

// Forest and cloud banks wrap after this many units on both axes.
constexpr double kWrapLength = 200.0;

struct SeenArea {
    double centreX, centreZ, halfX, halfZ;

    bool Contains(double x, double z) const {
        return std::pow((x - centreX) / halfX, 4) + std::pow((z - centreZ) / halfZ, 4) <= 1.0;
    }
};

}  // namespace assets::mqo

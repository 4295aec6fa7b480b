#pragma once
// How much of a wrapped model the chapter's cameras can see before the fog
// (which ends 800 units away) hides it, in the model's own x/z: a rounded
// rectangle (superellipse of exponent 4). Anything outside is never drawn on
// screen, so leaving it out costs nothing but saves triangles.
#include <cmath>

namespace assets::mqo {

struct SeenArea {
    double centreX, centreZ, halfX, halfZ;

    bool Contains(double x, double z) const {
        return std::pow((x - centreX) / halfX, 4) + std::pow((z - centreZ) / halfZ, 4) <= 1.0;
    }
};

// Forest and cloud banks wrap after this many units on both axes.
constexpr double kWrapLength = 200.0;

}  // namespace assets::mqo

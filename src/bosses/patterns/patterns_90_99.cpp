// Patterns 90 to 99: the laser post; 91 to 99 are empty.
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

// Placed at (speed, angle); patternReal: its laser's angle, then the phase of its bob.
void LaserPost(C_ZakoObj& e) {
    if (e.age == 0) {
        e.intangible = true;
        e.Stop();
        e.x = e.speed;
        e.y = e.angle;
    }
    if (e.age == 90) {
        e.Stop();
        AnchoredLaser(e, {.angle = e.patternReal, .scale = 1.0, .lifetime = 9999, .warning = 60,
                          .staticBeam = false, .tied = false});
    }
    if (e.age >= 150) {
        e.vy = SinCosDegrees(e.patternReal).sin;
        e.patternReal += 0.75;
    }
    if (LeaderLeftPattern(e, 2)) e.alive = false;
}

}  // namespace

const PatternOp kPatterns90To99[10] = {
    LaserPost, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

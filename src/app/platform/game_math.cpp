#include "game_math.h"

#include <sleef.h>

// SLEEF's consistent scalar functions: the same results on every CPU and
// architecture, within 3.5 ulp.
namespace gm {

SineCosine SinCos(double radians) {
    const Sleef_double_2 r = Sleef_cinz_sincosd1_u35purec(radians);
    return {r.x, r.y};
}

double Atan2(double y, double x) { return Sleef_cinz_atan2d1_u35purec(y, x); }

double Hypot(double x, double y) { return Sleef_cinz_hypotd1_u35purec(x, y); }

}  // namespace gm

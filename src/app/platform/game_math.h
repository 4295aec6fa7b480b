#pragma once
// The functions beyond + - * / and sqrt that the game state depends on.
// libm's results vary with the CPU (glibc picks its code per CPU) and between
// architectures, so a replay recorded on one machine would drift on another;
// these give the same bits everywhere. Drawing may keep using <cmath>.
namespace gm {

struct SineCosine {
    double sin, cos;
};

// Both at once, and only ever so: a sine wanted alone is the one of the pair,
// the same value wherever it is taken.
SineCosine SinCos(double radians);

double Atan2(double y, double x);
double Hypot(double x, double y);

// x to a whole power n >= 0 by repeated multiplication, always in one order.
inline double Pow(double x, int n) {
    double result = 1;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

}  // namespace gm

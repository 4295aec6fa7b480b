/*
 * Computes the menus' ease-out curves from binomial weights.
 */
#include "easing.h"

#include <algorithm>

#include "app/platform/game_math.h"

namespace {

template <int N>
double BernsteinEaseOut(double t, const int (&binomial)[N + 1]) {
    t = std::clamp(t, 0.0, 1.0);
    double sum = 0.0;
    // Term 0 is left out because its control value is 0. At t = 0.5, EaseOut5 adds 31 parts of 32,
    // or 0.96875.
    for (int i = 1; i <= N; ++i) sum += binomial[i] * gm::Pow(t, i) * gm::Pow(1.0 - t, N - i);
    return sum;
}

}  // namespace

double EaseOut5(double t) {
    static const int kWeights[6] = {1, 5, 10, 10, 5, 1};
    return BernsteinEaseOut<5>(t, kWeights);
}

double EaseOut7(double t) {
    static const int kWeights[8] = {1, 7, 21, 35, 35, 21, 7, 1};
    return BernsteinEaseOut<7>(t, kWeights);
}

#pragma once
// Ease-out curves 1 − (1 − t)^n, computed as Bernstein sums (control values
// 0, then 1) so that every step matches the menus' tweens to the last bit.

double EaseOut5(double t);  // t is clamped to 0..1
double EaseOut7(double t);

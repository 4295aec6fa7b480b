#pragma once
// Landscape pieces for the ending illustrations: skies, hills, cherry trees,
// falling petals.
#include "pictures/canvas.h"
#include "split_mix.h"

namespace assets::pictures {

void SkyGradient(cairo_t* cr, int w, int h, const Rgba& top, const Rgba& middle, const Rgba& horizon);
void Stars(cairo_t* cr, SplitMix64& rng, int w, int h, int count);
// A rolling ridge from x = 0 to w with its crest around `y`.
void Hill(cairo_t* cr, SplitMix64& rng, int w, int h, double y, double amplitude, const Rgba& top, const Rgba& bottom);
// A cherry tree grown from (x, y); `bloom` 0 bare .. 1 full.
void CherryTree(cairo_t* cr, SplitMix64& rng, double x, double y, double size, double bloom, const Rgba& bark,
                const Rgba& blossom);
void FallingPetals(cairo_t* cr, SplitMix64& rng, int w, int h, int count, const Rgba& colour);

}  // namespace assets::pictures

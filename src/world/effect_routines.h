#pragma once
// The move and draw routines effects are set up with.
#include "effects.h"

namespace effect {

// Moves
void DriftAndFade(C_EffectObj& e);
void GrowAndFade(C_EffectObj& e);
void ShrinkAttached(C_EffectObj& e);
void Swirl(C_EffectObj& e);
void Orbit(C_EffectObj& e);
void Ring(C_EffectObj& e);
void Petal(C_EffectObj& e);

// Draws
void PlainSprite(C_EffectObj& e);
void GrowingSprite(C_EffectObj& e);
void StretchedSprite(C_EffectObj& e);
void TintedRing(C_EffectObj& e);
void TintedPetal(C_EffectObj& e);

}  // namespace effect

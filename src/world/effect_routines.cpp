/*
 * Moves and draws one effect at a time, through the routine pointers that C_EffectObj::Update and
 * Draw call. A move advances the values its spawner set and clears `alive` when the effect is
 * over; a draw leaves the object as it is and only sets drawing state. Swirl also feeds the pool,
 * spawning particles that Orbit then moves.
 */
#include "effect_routines.h"

#include <algorithm>
#include <cmath>

#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/game_math.h"
#include "app/platform/image.h"
#include "app/platform/random.h"
#include "object_helpers.h"

namespace effect {

namespace {

// Progress through the lifetime, 0..1; a zero lifetime is already over.
double Progress(const C_EffectObj& e) {
    if (e.graceFrames <= 0) return 1.0;
    return std::clamp(static_cast<double>(e.age) / e.graceFrames, 0.0, 1.0);
}

void FollowAnchor(C_EffectObj& e) {
    // The anchors are plain pointers read every frame, so what they point at must outlast the
    // effect.
    e.x = *e.anchorX;
    e.y = *e.anchorY;
}

void SetTint(int colour) {
    if (colour == 0)
        plat::SetBrightness(100, 255, 255);
    else if (colour == 1)
        plat::SetBrightness(255, 100, 255);
    else
        plat::SetBrightness(255, 255, 255);
}

void DrawTinted(C_EffectObj& e, int blendMode, double angleRadians) {
    SetTint(e.color);
    plat::SetBlendMode(blendMode, e.blendParam);
    plat::DrawRotated(std::trunc(e.x), std::trunc(e.y), e.scale, angleRadians, GetImageHandle(e.imageRow, 0, 0),
                      true);
    // Restored so that the tint does not carry over to later sprites; the blend mode is left as
    // set.
    plat::SetBrightness(255, 255, 255);
}

}  // namespace

void DriftAndFade(C_EffectObj& e) {
    e.x += e.vx;
    e.y += e.vy;
    e.blendParam += e.alphaStep;
    e.scale += e.scaleStep;
    e.angle += e.spinStep;
    if (e.blendParam <= 0 || e.scale <= 0) e.alive = false;
}

void GrowAndFade(C_EffectObj& e) {
    e.scale += e.scaleStep;
    e.blendParam -= e.alphaStep;
    if (e.blendParam <= 0) e.alive = false;
}

void ShrinkAttached(C_EffectObj& e) {
    FollowAnchor(e);
    e.scale += e.scaleStep;
    e.blendParam += e.alphaStep;
    if (e.scale <= 0) e.alive = false;
}

// Two particles a frame until `tail` frames before the end, then one ripple
// closing in over those last frames.
void Swirl(C_EffectObj& e) {
    FollowAnchor(e);
    if (e.age >= e.graceFrames) {
        e.alive = false;
        return;
    }
    // With a lifetime of 90 and a tail of 30, particles come at ages 0 to 59, the ripple at 60,
    // and the swirl ends at 90. A tail longer than the lifetime makes this negative, and neither
    // appears.
    const int stopAt = e.graceFrames - e.tail;
    if (e.age < stopAt) {
        for (int i = 0; i < 2; ++i) {
            // The speed serves as a distance here: 200 starts particles about 20 to 300 pixels
            // out.
            const double distance = e.speed * (plat::Random(140) + 10) / 100;
            const double angle = e.orbitAngle + RandomRange(-e.radius, e.radius);
            const int frames = e.tail + plat::Random(20) - 10;
            SpawnOrbitParticle(frames, angle, distance, e);
        }
    } else if (e.age == stopAt) {
        SpawnConvergingRipple(e.tail, &e.x, 3 * e.scale, &e.y);
    }
}

void Orbit(C_EffectObj& e) {
    // The angle stays fixed while the radius shrinks, so a particle falls straight in rather than
    // circling.
    const gm::SineCosine u = SinCosDegrees(e.angle);
    e.x = *e.anchorX + u.cos * e.radius;
    e.y = *e.anchorY + u.sin * e.radius;
    e.blendParam += e.alphaStep;
    e.radius -= e.radiusStep;
    if (e.age >= e.graceFrames) e.alive = false;
}

void Ring(C_EffectObj& e) {
    const double t = Progress(e);
    // The ninth power puts nearly all growth at the start: a tenth of the way through, the ring
    // already has about 61% of its full scale.
    e.scale = e.maxScale * (1 - gm::Pow(1 - t, 9));
    e.blendParam = static_cast<int>(255 - 255 * t);
    if (e.age > e.graceFrames) e.alive = false;
}

// (vx, vy) is the whole way a petal travels; it eases out and stops.
void Petal(C_EffectObj& e) {
    const double t = Progress(e);
    // Halfway through its life a petal is down to 1/128 of its scale and has covered 31/32 of its
    // way.
    e.scale = e.maxScale * gm::Pow(1 - t, 7);
    e.blendParam = static_cast<int>(100 + 150 * t);
    const double travelled = 1 - gm::Pow(1 - t, 5);
    e.x = e.startX + e.vx * travelled;
    e.y = e.startY + e.vy * travelled;
    e.angle += e.spinStep;
    if (e.age > e.graceFrames) e.alive = false;
}

void PlainSprite(C_EffectObj& e) { DrawSprite(e, 1.0, e.angle); }

void GrowingSprite(C_EffectObj& e) {
    const double growth = e.graceFrames > 0 ? 2.0 * e.age / e.graceFrames : 2.0;
    DrawSprite(e, growth, e.angle);
}

void StretchedSprite(C_EffectObj& e) {
    plat::SetBrightness(e.brightness, e.brightness, e.brightness);
    plat::SetBlendMode(e.blendMode, e.blendParam);
    plat::DrawRotatedXY(std::trunc(e.x), std::trunc(e.y), 32, 32, e.scaleX, e.scaleY, e.angle * kDegToRad,
                        GetImageHandle(e.imageRow, 0, e.color), true);
}

void TintedRing(C_EffectObj& e) { DrawTinted(e, plat::kBlendAlpha, 0); }

// Additive whatever blend mode is stored: SpawnPetalBurst passes alpha, which is not read here.
void TintedPetal(C_EffectObj& e) { DrawTinted(e, plat::kBlendAdd, e.angle * kDegToRad); }

}  // namespace effect

/*
 * Spawns the visual effects and runs them from one fixed pool. SpawnEffect takes a free slot,
 * fills in the common values and registers the object; each spawner then adds steps, lifetime and
 * routines to that slot. From then on Update runs the move routine and Draw the draw routine.
 * Swirls spawn further effects while they run, so one call can go on taking slots for its whole
 * lifetime.
 */
#include "effects.h"

#include "app/platform/draw.h"
#include "app/platform/game_math.h"
#include "app/platform/random.h"
#include "app/sound.h"
#include "effect_routines.h"
#include "object_helpers.h"
#include "process_list.h"
#include "state_hash.h"

C_Effect effectPool;

namespace {

constexpr int kLaserRow = 17;
constexpr int kRippleRow = 18;
constexpr int kPetalRow = 20;
constexpr int kRingRow = 21;

int AttributeBlend(int colour) { return colour == 2 ? plat::kBlendSubtract : plat::kBlendAdd; }

// Turns a slot number into its object, and the -1 of a full pool into nullptr, which the spawners
// test before setting anything.
C_EffectObj* Spawned(int slot) { return slot == -1 ? nullptr : &effectPool.slots[slot]; }

// A swirl's spread and stretch by size 1..4.
struct SwirlSize {
    double speed, scale, scaleY;
};
SwirlSize SwirlSizeOf(int size) {
    static constexpr SwirlSize kSizes[] = {{100, 1.0, 0.5}, {150, 1.5, 0.75}, {200, 1.8, 0.9}, {250, 2.0, 1.2}};
    // An unknown size gets speed 0, which puts every particle right on the anchor.
    if (size < 1 || size > 4) return {0, 1.0, 1.0};
    return kSizes[size - 1];
}

C_EffectObj* SetUpSwirl(int colour, int lifetime, double* anchorX, double* anchorY, int size) {
    // The anchor is read here for the first position and again every frame by effect::Swirl, so
    // both pointers must be valid now and stay so.
    C_EffectObj* e = Spawned(effectPool.SpawnEffect(255, kLaserRow, AttributeBlend(colour), *anchorX, *anchorY, 0,
                                                    0, 1.0, colour));
    if (!e) return nullptr;
    const SwirlSize s = SwirlSizeOf(size);
    e->anchorX = anchorX;
    e->anchorY = anchorY;
    e->graceFrames = lifetime;
    e->orbitAngle = 0;
    // Degrees to either side of orbitAngle, so 180 means from all round.
    e->radius = 180;
    e->speed = s.speed;
    e->scale = e->scaleX = s.scale;
    e->scaleY = s.scaleY;
    e->moveRoutine = effect::Swirl;
    e->drawRoutine = effect::GrowingSprite;
    return e;
}

void PlaySwirlSound(int lifetime) { PlayEffect(400, lifetime <= 90 ? 9 : 10); }

}  // namespace

// Also run by the constructor. A field added to this class belongs here too, so that nothing of a
// slot's last effect is left in it. The defaults that are not zero matter: swirls rely on the tail
// of 30.
void C_EffectObj::Kill() {
    ResetObjBase(*this);
    orbitAngle = radius = scaleStep = alphaStep = radiusStep = spinStep = 0;
    startX = startY = maxScale = 0;
    scaleX = scaleY = 1.0;
    tail = 30;
    moveRoutine = nullptr;
    drawRoutine = nullptr;
}

void C_EffectObj::HashState(StateHash& h) const {
    C_ObjBase::HashState(h);
    for (const double v : {orbitAngle, radius, scaleStep, alphaStep, radiusStep, spinStep, startX, startY, scaleX,
                           scaleY, maxScale})
        h.Add(v);
    h.Add(tail);
    // The routines go through AddSet instead of being added as numbers; a function's address can
    // differ from build to build.
    h.AddSet(moveRoutine);
    h.AddSet(drawRoutine);
}

bool C_EffectObj::Update() {
    if (moveRoutine) moveRoutine(*this);
    // Leaving the field ends an effect only once its age has passed graceFrames, so a ring with 60
    // frames can play out beyond the edge.
    if (IsOutsideField(*this, 1) && age > graceFrames) alive = false;
    ++age;
    return alive;
}

void C_EffectObj::Draw() {
    if (drawRoutine) drawRoutine(*this);
}

int C_Effect::SpawnEffect(int blendParam, int imageRow, int blendMode, double x, double y, double angle,
                          double speed, double scale, int colour) {
    const int slot = FindFreeSlot();
    if (slot == -1) return -1;
    C_EffectObj& e = slots[slot];
    SetupObject(e, slot, imageRow, colour, blendParam, blendMode, x, y, angle, speed, scale);
    e.layer = kEffectLayer;
    // Only a default: spawners that need another look replace it, and those that move set
    // moveRoutine as well.
    e.drawRoutine = effect::PlainSprite;
    RegisterProcess(&e);
    return slot;
}

int SpawnSpark(int frames, double x, double y, double angle, double speed, double scale, int blendMode, int imageRow,
               int colour) {
    const int slot = effectPool.SpawnEffect(255, imageRow, blendMode, x, y, angle, speed, scale, colour);
    if (C_EffectObj* e = Spawned(slot)) {
        const int n = frames > 0 ? frames : 1;  // a zero lifetime is one frame
        // Whole-number division: over 60 frames the step is 4, which takes off only 240 of 255, so
        // the shrinking scale is what ends the spark. Above 255 frames the step is 0 and it does
        // not fade at all.
        e->alphaStep = -(255 / n);
        e->scaleStep = -scale / n;
        e->moveRoutine = effect::DriftAndFade;
    }
    return slot;
}

int SpawnLaserSpark(double x, double y, double angle, double speed, double scale, int colour, int frames) {
    return SpawnSpark(frames, x, y, angle, speed, scale, AttributeBlend(colour), kLaserRow, colour);
}

int SpawnReleaseFlash(double alphaStep, double x, double y, double scaleStep) {
    const int slot = effectPool.SpawnEffect(255, kRippleRow, plat::kBlendAdd, x, y, 0, 0, 0, 0);
    if (C_EffectObj* e = Spawned(slot)) {
        e->scaleStep = scaleStep;
        // GrowAndFade subtracts this step, so it must be positive or the flash never fades out. A
        // step of 5 ends it after 51 frames.
        e->alphaStep = alphaStep;
        e->moveRoutine = effect::GrowAndFade;
    }
    return slot;
}

int SpawnConvergingRipple(int frames, double* anchorX, double startScale, double* anchorY) {
    const int slot = effectPool.SpawnEffect(0, kRippleRow, plat::kBlendAdd, *anchorX, *anchorY, 0, 0, startScale, 0);
    if (C_EffectObj* e = Spawned(slot)) {
        const int n = frames > 0 ? frames : 1;
        e->anchorX = anchorX;
        e->anchorY = anchorY;
        // Shrinking decides the end, as ShrinkAttached tests only the scale. Over 30 frames the
        // opacity climbs by 8 a frame to about 240.
        e->scaleStep = -startScale / n;
        e->alphaStep = 255 / n;
        e->moveRoutine = effect::ShrinkAttached;
    }
    return slot;
}

int SpawnSwirl(int colour, int lifetime, double* anchorX, double* anchorY, int size, bool playSound) {
    C_EffectObj* e = SetUpSwirl(colour, lifetime, anchorX, anchorY, size);
    // With the pool full there is no sound either.
    if (!e) return -1;
    if (playSound) PlaySwirlSound(lifetime);
    return e->slotIndex;
}

int SpawnSwirlAt(int lifetime, double* anchorX, int size, double baseAngle, int colour, double* anchorY) {
    C_EffectObj* e = SetUpSwirl(colour, lifetime, anchorX, anchorY, size);
    if (!e) return -1;
    // These replace the all-round values from SetUpSwirl; particles read them only when the swirl
    // first moves.
    e->orbitAngle = baseAngle;
    e->radius = 30;
    PlaySwirlSound(lifetime);
    return e->slotIndex;
}

int SpawnOrbitParticle(int frames, double angle, double distance, C_EffectObj& parent) {
    const gm::SineCosine u = SinCosDegrees(angle);
    const double x = parent.x + u.cos * distance;
    const double y = parent.y + u.sin * distance;
    const int slot =
        effectPool.SpawnEffect(0, parent.imageRow, parent.blendMode, x, y, angle, 0, parent.scale, parent.color);
    C_EffectObj* e = Spawned(slot);
    if (!e) return -1;
    const int n = frames > 0 ? frames : 1;
    // Set after the spawn, which puts every effect on kEffectLayer.
    e->layer = parent.layer;
    // Anchored to the parent's own position, not to the parent's anchor, so the particles travel
    // along with the swirl.
    e->anchorX = &parent.x;
    e->anchorY = &parent.y;
    e->graceFrames = frames;
    e->alphaStep = 255 / n;
    e->radius = distance;
    // A distance of 90 over 30 frames closes by 3 pixels a frame, while the opacity rises by 8.
    e->radiusStep = distance / n;
    // Up to about 0.2 either way on each axis. These numbers are drawn only when a slot was free,
    // so a full pool changes how many are used.
    e->scaleX = parent.scaleX + (plat::Random(40) - 20) / 100.0;
    e->scaleY = parent.scaleY + (plat::Random(40) - 20) / 100.0;
    e->moveRoutine = effect::Orbit;
    e->drawRoutine = effect::StretchedSprite;
    return slot;
}

int SpawnExplosionRing(double x, double y, double maxScale, int colour, int frames) {
    // Starts at scale 0; effect::Ring works out scale and opacity afresh each frame from the age,
    // so no steps are set.
    const int slot = effectPool.SpawnEffect(255, kRingRow, plat::kBlendAlpha, x, y, 0, 0, 0, colour);
    if (C_EffectObj* e = Spawned(slot)) {
        e->graceFrames = frames;
        e->maxScale = maxScale;
        e->moveRoutine = effect::Ring;
        e->drawRoutine = effect::TintedRing;
    }
    return slot;
}

// Each petal draws its size, distance and direction, then (only when it got
// a slot) its spin: replays rely on that order.
void SpawnPetalBurst(int count, int grace, double x, double y, double maxDistance, double size, int colour) {
    for (int i = 0; i < count; ++i) {
        const double petalSize = RandomRange(size - 0.5, size);
        // At 50 or less the petals stay where they are born, and no random number is drawn for the
        // distance.
        const double distance = maxDistance > 50 ? RandomRange(50, maxDistance) : 0;
        const double direction = plat::Random(36000) / 100.0;
        // The distance is passed as the speed because effect::Petal takes vx and vy as the whole
        // journey, not as a step per frame.
        C_EffectObj* e =
            Spawned(effectPool.SpawnEffect(150, kPetalRow, plat::kBlendAlpha, x, y, direction, distance, petalSize,
                                           colour));
        if (!e) continue;
        e->startX = x;
        e->startY = y;
        e->graceFrames = grace;
        // About 3 degrees a frame at most, in either direction.
        e->spinStep = (plat::Random(600) - 300) / 100.0;
        e->maxScale = petalSize;
        e->moveRoutine = effect::Petal;
        e->drawRoutine = effect::TintedPetal;
    }
}

void SpawnEnemyExplosion(int size, double x, double y, int colour) {
    struct Explosion {
        double ringScale;
        int ringFrames, petals, petalGrace;
        double distance, petalSize;
    };
    static constexpr Explosion kBySize[] = {
        {0.7, 30, 10, 60, 150, 2.0}, {1.0, 45, 20, 120, 200, 2.0}, {1.5, 60, 50, 180, 400, 2.5}};
    // Any other size explodes without a trace, and this also keeps the table index in range.
    if (size < 1 || size > 3) return;
    const Explosion& k = kBySize[size - 1];
    // The ring takes its slot first, so a nearly full pool loses petals before it loses the ring.
    // Size 2 gives a ring growing to scale 1.0 in 45 frames and 20 petals that live 120 frames and
    // fly up to 200 pixels.
    SpawnExplosionRing(x, y, k.ringScale, colour, k.ringFrames);
    SpawnPetalBurst(k.petals, k.petalGrace, x, y, k.distance, k.petalSize, colour);
}

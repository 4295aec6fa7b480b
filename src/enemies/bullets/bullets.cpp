/*
 * Runs the life of a pooled bullet: commands, movement, absorption, fading and drawing. The
 * collision test only marks a bullet through its hit flag; the bullet's next update reads the
 * mark, scores it and starts the fade. Erasing sets the fade directly and so bypasses the score.
 * Movement is a swappable routine, which a bounce command replaces, and killing a bullet restores
 * the straight one.
 */
#include "bullets.h"

#include "app/platform/draw.h"
#include "app/platform/game_math.h"
#include "world/object_helpers.h"
#include "world/scoring.h"
#include "world/state_hash.h"

C_Bullet bulletPool;

namespace {

constexpr double kAppearGrowth = 2;  // an appearing bullet starts three times its size
constexpr int kEraseFade = 5;        // alpha lost per frame while fading
constexpr int kAbsorbFade = 10;      // and more while absorbed
constexpr double kAbsorbGrowth = 0.05;

// Faint and large at first, it shrinks to its size.
void Appear(C_BulletObj& b) {
    if (b.age < b.appearFrames) {
        b.blendMode = plat::kBlendAdd;
        // Multiplies before dividing to keep the integer fraction: at age 5 of 15 the alpha is 50
        // + 750 / 15 = 100 and the scale 1 + 2 * 10 / 15, about 2.33 times the base. With no
        // appear frames this branch is skipped, so nothing divides by zero.
        b.blendParam = 50 + 150 * b.age / b.appearFrames;
        b.scale = b.baseScale + kAppearGrowth * b.baseScale * (b.appearFrames - b.age) / b.appearFrames;
    } else if (b.age == b.appearFrames) {
        b.blendMode = plat::kBlendAlpha;
        b.scale = b.baseScale;
        b.blendParam = 255;
    }
}

// Without turning or acceleration a velocity a pattern set directly stays.
void Steer(C_BulletObj& b) {
    if (b.aux1 == 0 && b.aux2 == 0) return;
    b.angle += b.aux2;
    b.speed += b.aux1;
    // Sine and cosine are computed again only after a change of angle. The three cached values
    // must stay a matching set; the starting 0, 1, 0 is right for angle 0.
    if (b.angle != b.steeredAngle) {
        b.steeredAngle = b.angle;
        const gm::SineCosine u = SinCosDegrees(b.angle);
        b.steeredCos = u.cos;
        b.steeredSin = u.sin;
    }
    // Outside the angle check, because acceleration changes the speed even on a constant angle.
    b.vx = b.steeredCos * b.speed;
    b.vy = b.steeredSin * b.speed;
}

void StartBouncing(C_ObjBase& object, int bounces) {
    // The cast holds because this routine is passed only from C_BulletObj::Update.
    C_BulletObj& b = static_cast<C_BulletObj&>(object);
    b.moveRoutine = MoveBulletBouncing;
    b.bounces = bounces;
}

}  // namespace

void MoveBullet(C_BulletObj& b) {
    Appear(b);
    Steer(b);
    b.x += b.vx;
    b.y += b.vy;
}

// The bottom never reflects; a corner can take both walls in one frame.
void MoveBulletBouncing(C_BulletObj& b) {
    Appear(b);
    Steer(b);
    if (b.bounces > 0) {
        // Tests the position before this frame's step, so a bullet turns back one update after
        // crossing the wall. 180 - angle mirrors left and right: 30 becomes 150.
        if (b.x < kFieldLeft || b.x > kFieldRight) {
            b.angle = 180 - b.angle;
            // Steer returns early for a bullet that neither turns nor accelerates, so the new
            // angle has to be put into the velocity here.
            SetHeading(b);
            --b.bounces;
        }
        if (b.y < kFieldTop) {
            // Mirrors up and down: -60 becomes 60.
            b.angle = -b.angle;
            SetHeading(b);
            --b.bounces;
        }
    }
    b.x += b.vx;
    b.y += b.vy;
}

void DrawBullet(C_BulletObj& b) { DrawSprite(b, 1.0, b.spinAngle + b.angle); }

int BulletLayer(int type) {
    switch (type) {
        case 4:
        case 7:
        case 8:
        case 14:
            return kSmallBulletLayer;
        default:
            return kBulletLayer;
    }
}

// The constructor calls this too, so new and reused slots start alike. A field added to the class
// needs its reset here and its entry in HashState.
void C_BulletObj::Kill() {
    ResetObjBase(*this);
    commands.clear();  // keeps its room for the next bullet of the slot
    appearFrames = 0;
    baseScale = spinAngle = spinSpeed = 0;
    bounces = 0;
    fading = expanding = noScore = false;
    owner = nullptr;
    steeredAngle = 0;
    steeredCos = 1;
    steeredSin = 0;
    moveRoutine = MoveBullet;
    drawRoutine = DrawBullet;
}

void C_BulletObj::HashState(StateHash& h) const {
    C_ObjBase::HashState(h);
    for (const bool v : {fading, expanding, noScore}) h.Add(v);
    h.Add(appearFrames);
    HashCommands(h, commands);
    h.Add(bounces);
    for (const double v : {baseScale, spinAngle, spinSpeed}) h.Add(v);
    HashObjectRef(h, owner);
    h.AddSet(moveRoutine);
    h.AddSet(drawRoutine);
    for (const double v : {steeredAngle, steeredCos, steeredSin}) h.Add(v);
}

bool C_BulletObj::Update() {
    if (!fading) {
        // Commands come before the move, so a change of course counts in the same frame.
        if (!commands.empty()) RunDueCommands(*this, commands, StartBouncing);
        moveRoutine(*this);
        if (hitFlag) {
            if (!noScore) ScoreAbsorbedBullet();
            // Cleared so that one absorption scores once; the fade below begins in this same
            // update.
            hitFlag = 0;
            fading = expanding = true;
            blendMode = plat::kBlendAdd;
        }
    }
    if (spinSpeed != 0) spinAngle += spinSpeed;
    StepAnimation();
    // The grace lets a bullet spawned outside the field fly in: with 30, leaving counts from age
    // 31.
    if (age > graceFrames && IsOutsideField(*this, 2)) alive = false;
    if (fading) {
        // From alpha 255 an erased bullet loses 5 per update and dies on the 52nd; an absorbed one
        // loses 15 and dies on the 18th.
        if (blendParam > 0)
            blendParam -= kEraseFade;
        else
            alive = false;
        if (expanding) {
            blendParam -= kAbsorbFade;
            scale += kAbsorbGrowth;
        }
    }
    ++age;
    return alive;
}

void C_BulletObj::Draw() { drawRoutine(*this); }

void EraseAllBullets() {
    // `expanding` is left alone: erased bullets fade without growing, while those already absorbed
    // go on growing.
    for (C_BulletObj& b : bulletPool.slots) b.fading = true;
}

bool TestBulletsAgainst(const C_ObjBase& object, const HitArea* hitBox, bool eraseAll) {
    const HitArea own = object.Hit();
    const HitArea absorbing = hitBox ? *hitBox : own;
    bool touched = false;
    bulletPool.ForEachAlive([&](C_BulletObj& b) {
        if (b.fading) return;
        // With `eraseAll` every bullet still in play takes this branch, so the result is then
        // false.
        if (b.baseColor == object.baseColor || eraseAll) {
            // Its own bullets pass through the object untouched, and stay worth
            // their score for whoever absorbs them later.
            if (b.owner != &object && HitTest(b.x, b.y, b.Hit(), object.x, object.y, absorbing)) {
                b.hitFlag = 1;
                if (eraseAll) b.noScore = true;
            }
        } else if (!touched) {
            // Once one touch is found further tests are skipped, but the pass goes on to mark
            // bullets for absorption.
            touched = HitTest(b.x, b.y, b.Hit(), object.x, object.y, own);
        }
    });
    return touched;
}

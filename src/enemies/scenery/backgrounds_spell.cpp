// The spell background: one turning picture on slot 0 of the 2-D pool that
// fades in, cross-fades to the other attribute's colour and fades out.
#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "backgrounds.h"
#include "world/object_helpers.h"
#include "world/process_list.h"
#include "world/state_hash.h"

// Slot 0 of this pool holds the spell background, so starting, closing and cross-fading act on the
// same object.
C_BG2D bg2DPool;

namespace {

// From alpha 0, 85 updates of 3 reach 255; the 86th overshoots to 258, is clamped and stops the
// fade.
constexpr int kFadeStep = 3;
constexpr int kCrossFadeStep = 5;

void MoveSpellBackground(C_BGObj_2D& o) {
    if (o.spin != 0) o.angle += o.spin;
    if (o.alphaSpeed != 0) {
        o.alpha += o.alphaSpeed;
        if (o.alpha > 255) {
            o.alpha = 255;
            o.alphaSpeed = 0;
        } else if (o.alpha < 0) {
            o.alpha = 0;
            o.alphaSpeed = 0;
            if (o.dieWhenFaded) o.alive = false;
        }
    }
    // A nonzero crossRow marks a running cross-fade, so row 0 can't be a target. From 255, 51
    // steps of 5 reach 0 and the 52nd goes below. By then the new picture is drawn at full
    // strength, so making it the main one at alpha 255 shows no jump.
    if (o.crossRow != 0) {
        o.alpha -= kCrossFadeStep;
        if (o.alpha < 0) {
            o.imageRow = o.crossRow;
            o.colour = o.crossColour;
            o.alpha = 255;
            o.crossRow = 0;
            o.crossColour = 0;
        }
    }
}

void DrawSpellBackground(C_BGObj_2D& o) {
    const double x = static_cast<int>(o.x), y = static_cast<int>(o.y);
    const double radians = o.angle * kDegToRad;
    plat::SetBlendMode(plat::kBlendAlpha, o.alpha);
    plat::DrawRotated(x, y, 1.0, radians, GetImageHandle(o.imageRow, 0, o.colour), true);
    // The incoming picture gets the complement of alpha: at 155 the old one is drawn with 155 and
    // the new one with 100, both at the same angle.
    if (o.crossRow != 0) {
        plat::SetBlendMode(plat::kBlendAlpha, 255 - o.alpha);
        plat::DrawRotated(x, y, 1.0, radians, GetImageHandle(o.crossRow, 0, o.crossColour), true);
    }
}

}  // namespace

void C_BGObj_2D::HashState(StateHash& h) const {
    C_ObjProcess::HashState(h);
    h.Add(alive);
    h.Add(dieWhenFaded);
    for (const double v : {x, y, angle, spin}) h.Add(v);
    for (const int v : {imageRow, crossRow, colour, crossColour, alpha, alphaSpeed}) h.Add(v);
    h.AddSet(moveRoutine);
    h.AddSet(drawRoutine);
}

bool C_BGObj_2D::Update() {
    if (alive && moveRoutine) moveRoutine(*this);
    // Read after the routine has run, so a fade-out that ends in this update is reported at once.
    return alive;
}

void C_BGObj_2D::Draw() {
    if (drawRoutine) drawRoutine(*this);
}

// spin and alphaSpeed stay: every start sets them.
void C_BGObj_2D::Kill() {
    alive = false;
    dieWhenFaded = false;
    x = y = angle = 0;
    layer = 0;
    imageRow = crossRow = colour = crossColour = 0;
    alpha = 255;
}

void StartSpellBackground(double spin, int colour) {
    C_BGObj_2D& o = bg2DPool.slots[0];
    // A live background is recoloured by a cross-fade and keeps its angle. Returning here also
    // keeps the object from being registered a second time.
    if (o.alive) {
        o.crossRow = kSpellBackgroundRow;
        o.crossColour = colour;
        o.spin = spin;
        return;
    }
    o.Kill();
    o.alive = true;
    o.x = 400;
    o.y = 300;
    o.layer = 0;
    o.imageRow = kSpellBackgroundRow;
    o.crossRow = 0;
    o.colour = colour;
    // Kill leaves alpha at 255, so the fade-in has to set its own start.
    o.alpha = 0;
    o.alphaSpeed = kFadeStep;
    o.spin = spin;
    o.moveRoutine = MoveSpellBackground;
    o.drawRoutine = DrawSpellBackground;
    RegisterProcess(&o);
}

void CloseSpellBackground() {
    C_BGObj_2D& o = bg2DPool.slots[0];
    o.dieWhenFaded = true;
    o.alphaSpeed = -kFadeStep;
}

// Unlike a start on a live background, this leaves the spin alone. On a dead one the values are
// merely stored, and the next start clears them.
void CrossFadeSpellBackground(int colour) {
    C_BGObj_2D& o = bg2DPool.slots[0];
    o.crossRow = kSpellBackgroundRow;
    o.crossColour = colour;
}

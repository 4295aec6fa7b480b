#pragma once
// What is drawn behind the play field: 3-D scenery models that scroll and
// wrap, and the spell background, a large turning picture behind a boss's
// spell card. Both are game objects in layer 0 with pools of their own.
#include "world/master_base.h"
#include "world/obj_base.h"

constexpr int kBackgroundCapacity = 50;
constexpr int kSpellBackgroundRow = 25;  // ImageTable row of the spell background picture

class C_BGObj_3D : public C_ObjProcess {
public:
    C_BGObj_3D() { Kill(); }
    bool Update() override;
    void Draw() override;
    // Deletes the model copy and clears every field.
    void Kill() override;
    void HashState(StateHash& h) const override;

    bool alive = false;
    int modelCopy = -1;  // this object's own copy of the model
    int model = 0;       // loaded model slot 1..9 it was copied from
    float x = 0, y = 0, z = 0;
    float vx = 0, vy = 0, vz = 0;
    float travelX = 0, travelY = 0, travelZ = 0;  // moved since the last wrap
    float wrapX = 0, wrapY = 0, wrapZ = 0;        // 0: the axis does not wrap
    float opacity = 1;
    float opacitySpeed = 0;  // per frame; 0 = steady
    void (*moveRoutine)(C_BGObj_3D&) = nullptr;
    void (*drawRoutine)(C_BGObj_3D&) = nullptr;
};

class C_BG3D : public C_MasterBase<C_BGObj_3D, kBackgroundCapacity> {};

class C_BGObj_2D : public C_ObjProcess {
public:
    C_BGObj_2D() { Kill(); }
    bool Update() override;
    void Draw() override;
    void Kill() override;
    void HashState(StateHash& h) const override;

    bool alive = false;
    bool dieWhenFaded = false;
    double x = 0, y = 0;
    double angle = 0;  // degrees
    double spin = 0;   // added to angle per frame
    int imageRow = 0;
    int crossRow = 0;  // row being cross-faded in; 0 = none
    int colour = 0;
    int crossColour = 0;
    int alpha = 255;
    int alphaSpeed = 0;  // per frame; 0 = steady
    void (*moveRoutine)(C_BGObj_2D&) = nullptr;
    void (*drawRoutine)(C_BGObj_2D&) = nullptr;
};

class C_BG2D : public C_MasterBase<C_BGObj_2D, kBackgroundCapacity> {};

extern C_BG3D bg3DPool;
extern C_BG2D bg2DPool;

// A copy of loaded model `model` at (x, y, z) in `slot` (0..49, else nothing
// happens); answers the slot. The object is registered again on every call,
// even when it is still listed, and then moves and draws once per listing.
int PlaceModel(int model, int slot, float x, float y, float z);
// After a window mode change: new copies of every live object's model.
void RebuildModelCopies();

// On slot 0 of the 2-D pool: fades the picture in, or cross-fades a live one
// to `colour`.
void StartSpellBackground(double spin, int colour);
// Fades the picture out; it dies when the fade reaches 0.
void CloseSpellBackground();
void CrossFadeSpellBackground(int colour);

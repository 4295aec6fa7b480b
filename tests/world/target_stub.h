#pragma once
// An enemy stand-in that release shots can aim at and damage.
#include "world/obj_base.h"

struct Target : C_ObjBase {
    Target(double px, double py, int lifeIn, int attribute = 2) {
        Kill();
        alive = true;
        x = px;
        y = py;
        hitW = 20;
        life = lifeIn;
        baseColor = attribute;
    }
    bool Update() override { return alive; }
    void Draw() override {}
    void Kill() override { ResetObjBase(*this); }
    int life = 0;
    int damageTaken = 0, lastKind = -1, lastAttribute = -1;
};

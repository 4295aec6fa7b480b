// The 3-D scenery: model copies that scroll and wrap, placed by the stage script.
#include "app/models.h"
#include "app/platform/model.h"
#include "app/platform/render3d.h"
#include "backgrounds.h"
#include "world/process_list.h"
#include "world/state_hash.h"

C_BG3D bg3DPool;

namespace {

// A model repeats every `wrap` units: moving past either end of one length
// puts it back by a length.
void Wrap(float& coordinate, float& travel, float wrap) {
    // With a wrap of 100, a travel of 98 and a speed of 5, travel becomes 103 and then 3, and the
    // coordinate goes back by 100. A wrap of 0 adds and subtracts nothing, so that axis runs on
    // freely. Only one length is taken off per call, so the speed should stay below the wrap
    // length.
    if (travel > wrap) {
        travel -= wrap;
        coordinate -= wrap;
    } else if (travel < 0) {
        travel += wrap;
        coordinate += wrap;
    }
}

void MoveScenery(C_BGObj_3D& o) {
    o.x += o.vx;
    o.y += o.vy;
    o.z += o.vz;
    o.travelX += o.vx;
    o.travelY += o.vy;
    o.travelZ += o.vz;
    Wrap(o.x, o.travelX, o.wrapX);
    Wrap(o.y, o.travelY, o.wrapY);
    Wrap(o.z, o.travelZ, o.wrapZ);
    // Sent after wrapping, so the model is not shown past its wrap point.
    plat::SetModelPosition(o.modelCopy, o.x, o.y, o.z);
    // The fade stops itself: overshooting 1 or 0 clamps the opacity and clears the speed, and
    // later frames skip the model call.
    if (o.opacitySpeed != 0) {
        o.opacity += o.opacitySpeed;
        if (o.opacity > 1) {
            o.opacity = 1;
            o.opacitySpeed = 0;
        } else if (o.opacity < 0) {
            o.opacity = 0;
            o.opacitySpeed = 0;
        }
        plat::SetModelOpacity(o.modelCopy, o.opacity);
    }
}

void DrawScenery(C_BGObj_3D& o) { plat::DrawModel(o.modelCopy); }

}  // namespace

void C_BGObj_3D::HashState(StateHash& h) const {
    C_ObjProcess::HashState(h);
    h.Add(alive);
    // The copy's handle depends on the models made before; only whether there is one counts.
    h.Add(modelCopy >= 0);
    h.Add(model);
    for (const float v : {x, y, z, vx, vy, vz, travelX, travelY, travelZ, wrapX, wrapY, wrapZ, opacity, opacitySpeed})
        h.Add(v);
    h.AddSet(moveRoutine);
    h.AddSet(drawRoutine);
}

bool C_BGObj_3D::Update() {
    // Kill leaves moveRoutine set, so the alive test is what keeps a killed object from moving.
    if (alive && moveRoutine) moveRoutine(*this);
    return alive;
}

void C_BGObj_3D::Draw() {
    if (drawRoutine) drawRoutine(*this);
}

void C_BGObj_3D::Kill() {
    // Each object owns its copy. Resetting the handle to -1 keeps a second Kill from deleting it
    // again, and the constructor's Kill finds -1 and deletes nothing.
    if (modelCopy >= 0) {
        plat::DeleteModel(modelCopy);
        modelCopy = -1;
        model = 0;
    }
    alive = false;
    x = y = z = 0;
    vx = vy = vz = 0;
    travelX = travelY = travelZ = 0;
    wrapX = wrapY = wrapZ = 0;
    opacity = 1;
    opacitySpeed = 0;
    layer = 0;
}

int PlaceModel(int model, int slot, float x, float y, float z) {
    if (slot < 0 || slot >= C_BG3D::capacity) return slot;
    C_BGObj_3D& o = bg3DPool.slots[slot];
    // Frees the copy a reused slot still holds and clears its speeds and wrap lengths, so the
    // caller has to set those after this call, not before. The model itself gets its position from
    // the first MoveScenery.
    o.Kill();
    o.alive = true;
    o.x = x;
    o.y = y;
    o.z = z;
    o.model = model;
    o.modelCopy = plat::DuplicateModel(LoadedModel(model));
    o.moveRoutine = MoveScenery;
    o.drawRoutine = DrawScenery;
    RegisterProcess(&o);
    return slot;
}

// The object keeps the position and opacity itself, so a fresh copy can be put back as it was. The
// old handle is deleted before it is overwritten, and dead slots are skipped.
void RebuildModelCopies() {
    for (C_BGObj_3D& o : bg3DPool.slots) {
        if (!o.alive) continue;
        if (o.modelCopy >= 0) plat::DeleteModel(o.modelCopy);
        o.modelCopy = plat::DuplicateModel(LoadedModel(o.model));
        plat::SetModelPosition(o.modelCopy, o.x, o.y, o.z);
        plat::SetModelOpacity(o.modelCopy, o.opacity);
    }
}

#pragma once
// What the test-only arenas share: settings that open a window without the
// screen question, and a night sky behind the field.
#include "app/platform/dialogs.h"
#include "app/platform/draw.h"
#include "app/system_data.h"
#include "world/obj_base.h"
#include "world/object_helpers.h"

inline void WriteArenaSettings(int difficulty) {
    plat::MakeFolder("Save");
    SystemData settings{};
    FillDefaultSystemData(settings);
    LoadSystemData(settings);
    settings.screenMode = 1;
    settings.difficulty = difficulty;
    SaveSystemData(settings);
}

// The sky the stage scenery would show, so that additive bullets and lasers can be seen.
class ArenaBackdrop : public C_ObjBase {
public:
    bool Update() override { return true; }
    void Draw() override {
        plat::SetBlendMode(plat::kBlendAlpha, 255);
        plat::DrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, plat::GetColor(30, 30, 60), true);
    }
    void Kill() override { ResetObjBase(*this); }
};

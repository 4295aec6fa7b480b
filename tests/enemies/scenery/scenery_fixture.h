#pragma once
// A fresh world with the generated models loaded, empty background pools and
// the camera at its defaults.
#include "app/models.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/scenery/camera3d.h"
#include "world/world_fixture.h"

class SceneryTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadModels();
        for (int slot = 1; slot < kModelSlots; ++slot) ASSERT_GT(LoadedModel(slot), 0) << "model slot " << slot;
        EmptyBackgrounds();
        ResetCamera3D();
    }
    void TearDown() override {
        ClearAllProcesses();
        EmptyBackgrounds();
        WorldTest::TearDown();
    }

    static void EmptyBackgrounds() {
        for (C_BGObj_3D& o : bg3DPool.slots) o.Kill();
        for (C_BGObj_2D& o : bg2DPool.slots) o.Kill();
    }

    static int Listings(const C_ObjProcess* object) {
        int n = 0;
        for (int i = 0; i < ProcessCount(); ++i) n += ProcessAt(i) == object;
        return n;
    }

    // The first stage's opening view: above and behind the origin, y up.
    static void StageCamera() {
        SetCameraEye(0, 100, -100);
        SetCameraTarget(0, 0, 0);
        SetCameraUp(0, 1, 0);
        SetCameraNearFar(1, 2000);
        SetFogColour(0, 0, 50);
        SetFogStartEnd(500, 800);
        SetLightPosition(0, 50, 0);
        SetLightRange(1500);
        SetLightAttenuation(2.5f, 0, 0);
    }
};

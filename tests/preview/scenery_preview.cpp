// Shows the first stage's scenery in a real window, for looking at it:
//   zeltavo-scenery-preview FRAME [SECONDS] [spell]
// runs the scenery and camera actions up to stage frame FRAME, then shows
// that frame for SECONDS (default 5); "spell" adds the spell background,
// half-way through a cross-fade.
// Run it where `data` leads to the generated data.
#include <cstdlib>
#include <cstring>

#include "app/image_table.h"
#include "app/models.h"
#include "app/platform/archive.h"
#include "app/platform/draw.h"
#include "app/platform/time.h"
#include "app/platform/window.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/scenery/camera3d.h"
#include "enemies/stage/chapter1.h"
#include "world/process_list.h"

namespace {

// The scenery's part of a stage frame; the stage skips from frame 500 to 951.
void StageFrame(StageState& stage) {
    if (stage.frame <= 500 || stage.frame > 950) Chapter1Scenery(stage);
    ++stage.frame;
    UpdateAllProcesses();
    UpdateCamera3D();
}

void DrawField() {
    plat::ClearScreen();
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    plat::DrawBox(188, 18, 612, 582, plat::GetColor(255, 255, 255), true);
    DrawAllProcesses();
    plat::Flip();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int target = std::atoi(argv[1]);
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
    const bool spell = argc > 3 && std::strcmp(argv[3], "spell") == 0;
    plat::SetWindowed(true);
    if (plat::Init() != 0) return 1;
    plat::SetArchiveExtension("qkrn");
    plat::SetBilinearFiltering(true);
    LoadImageTable();
    LoadModels();
    ResetCamera3D();
    StageState stage;
    while (stage.frame <= target) StageFrame(stage);
    if (spell) {
        StartSpellBackground(3.0, 0);
        for (int f = 0; f < 100; ++f) StageFrame(stage);
        CrossFadeSpellBackground(1);
        for (int f = 0; f < 26; ++f) StageFrame(stage);
    }
    const int end = plat::GetNowMs() + seconds * 1000;
    while (plat::ProcessMessages() == 0 && plat::GetNowMs() < end) {
        DrawField();
        plat::SleepMs(16);
    }
    plat::End();
    return 0;
}

/*
 * Loads the game's resources at start-up, and all but the sounds again after a window mode change.
 * The reload first restores the draw state, then fetches new pictures, models and fonts.
 */
#include "resources.h"

#include "app/anim_sets.h"
#include "app/fonts.h"
#include "app/image_table.h"
#include "app/models.h"
#include "app/platform/draw.h"
#include "app/sound.h"
#include "app/system_images.h"

void LoadAllResources() {
    LoadFonts();
    LoadSystemImages();
    LoadImageTable();
    LoadAnimSets();
    LoadSounds();
    LoadModels();
}

SceneryReload sceneryReload;

void ReloadResourcesAfterModeChange() {
    plat::SetDrawTarget(plat::kBackBuffer);
    plat::SetBilinearFiltering(true);
    // Both hooks are null until the scenery sets them, and a null hook is skipped.
    if (sceneryReload.applyCamera) sceneryReload.applyCamera();
    LoadSystemImages();
    LoadImageTable();
    LoadAnimSets();
    LoadModels();
    if (sceneryReload.rebuildModelCopies) sceneryReload.rebuildModelCopies();
    LoadFonts();
}

#pragma once
// Loading every picture, model, font and sound, in the order the tables rely on.

// Start-up: fonts, system images, sprite sheets, animated sheets, sounds, models.
// The sound reset that follows is the caller's.
void LoadAllResources();
// After a window mode change the platform has dropped its pictures: the draw
// state again, then pictures, models and fonts anew (sounds survive).
void ReloadResourcesAfterModeChange();

// The 3-D scenery, built further up, takes part in that reload: the camera is
// set up again first, the scenery's model copies are made anew after the models.
struct SceneryReload {
    void (*applyCamera)() = nullptr;
    void (*rebuildModelCopies)() = nullptr;
};
extern SceneryReload sceneryReload;

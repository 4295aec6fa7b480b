#pragma once
// A fresh working folder for the loaders. The picture tables keep their
// handles from test to test while the headless backend forgets them, so the
// tables are first loaded from the empty folder: afterwards they hold no
// handle that could name a picture of this test.
#include "app/anim_sets.h"
#include "app/image_table.h"
#include "app/system_images.h"
#include "scenario/game_fixture.h"

class ResourceTables : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        LoadSystemImages();
        LoadImageTable();
        LoadAnimSets();
    }
};

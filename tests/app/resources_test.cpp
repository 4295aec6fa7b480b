/*
 * Follows resources across a display mode change: load everything, note the handles, reload, then
 * check that the old handles are dead and the table lookups give live replacements. The fixture
 * writes just a few small files, one for each kind of table, and leaves the rest missing, which
 * the loaders have to tolerate. Handles are looked up again after the reload because the earlier
 * ones no longer name anything.
 */
#include "app/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/fonts.h"
#include "app/models.h"
#include "app/platform/draw.h"
#include "app/platform/headless/headless.h"
#include "app/platform/image.h"
#include "app/platform/model.h"
#include "png_fixture.h"
#include "resource_fixture.h"

namespace {

class Resources : public ResourceTables {
protected:
    void SetUp() override {
        ResourceTables::SetUp();
        WritePngHeader("data\\img\\System\\Weakup.png", 800, 600);
        WritePngHeader("data\\img\\Shot\\Bullet_S.png", 64, 32);
        WritePngHeader("data\\img\\Enemy\\Circle_White.png", 128, 128);
        // A three-cornered face makes one triangle. Rewriting it later as a quad, which splits
        // into two, makes the triangle count tell which version of the file was loaded.
        WriteDome("3 V(0 1 2)");
    }

    // A dome model of one face, such as "3 V(0 1 2)".
    static void WriteDome(const char* face) {
        std::filesystem::create_directories("data/model");
        std::ofstream("data/model/doom.mqo")
            << "Metasequoia Document\nFormat Text Ver 1.0\nObject \"d\" {\n\tvertex 4 {\n\t\t0 0 0\n\t\t1 0 0\n"
               "\t\t1 1 0\n\t\t0 1 0\n\t}\n\tface 1 {\n\t\t" << face << "\n\t}\n}\nEof\n";
    }

    static size_t DomeTriangles() {
        const plat::ModelInstance* dome = plat::FindModel(LoadedModel(4));
        // 0 stands for a dome that isn't loaded, so a failed load shows as a wrong count instead
        // of a null access.
        return dome ? dome->mesh->objects[0].triangles.size() : 0;
    }

    static bool Alive(int picture) {
        int w, h;
        return plat::GetImageSize(picture, &w, &h);
    }
};

TEST_F(Resources, AModeChangeReplacesEveryPictureModelAndFontInItsRow) {
    LoadAllResources();
    const int weakup = GetSystemImageHandle(0, 0);
    const int bullet = GetImageHandle(4, 0, 1);
    const int circle = GetAnimHandle(6, 0, 0, 0);
    const int font = fonts[kFont18].handle;
    // Font handles answer the size query like pictures, so one check serves all four.
    for (int picture : {weakup, bullet, circle, font}) ASSERT_TRUE(Alive(picture)) << picture;
    EXPECT_EQ(DomeTriangles(), 1u);
    EXPECT_EQ(LoadedModel(1), -1);  // no file
    EXPECT_EQ(LoadedModel(0), -1);
    EXPECT_EQ(LoadedModel(kModelSlots), -1);

    // Moves drawing away from the back buffer, so that the last check can tell whether the reload
    // moved it back.
    plat::SetDrawTarget(plat::MakeSurface(64, 64, true));
    WriteDome("4 V(0 1 2 3)");  // shows that the model file is read again
    ReloadResourcesAfterModeChange();

    for (int picture : {weakup, bullet, circle, font}) EXPECT_FALSE(Alive(picture)) << picture;
    int w = 0, h = 0;
    EXPECT_TRUE(plat::GetImageSize(GetSystemImageHandle(0, 0), &w, &h));
    EXPECT_EQ(w, 800);
    EXPECT_TRUE(plat::GetImageSize(GetImageHandle(4, 0, 1), &w, &h));
    // Bullet_S.png is 64 wide and cut into two columns, so a cell is 32.
    EXPECT_EQ(w, 32);
    EXPECT_TRUE(Alive(GetAnimHandle(6, 0, 0, 0)));
    EXPECT_EQ(DomeTriangles(), 2u);
    EXPECT_TRUE(Alive(fonts[kFont18].handle));

    // Drawing goes to the back buffer again.
    plat::headless::ClearDrawLog();
    plat::DrawBox(0, 0, 1, 1, 0, true);
    ASSERT_EQ(plat::headless::DrawLog().size(), 1u);
    EXPECT_EQ(plat::headless::DrawLog()[0].target, plat::kBackBuffer);
}

}  // namespace

// The data generator's output against what the game loads from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/models.h"
#include "app/platform/model.h"
#include "app/platform/paths.h"
#include "app/platform/png_size.h"
#include "resource_fixture.h"

namespace fs = std::filesystem;

namespace {

// The file the game names `gamePath` ("data\...") inside the generated data folder.
fs::path InData(std::string gamePath) {
    // gamePath is taken by value, so the separators can be changed in place. Both spellings used
    // in the tables then look alike to the search for the first slash below.
    for (char& c : gamePath)
        if (c == '\\') c = '/';
    // Swaps the leading folder for the generated one: "data\img\dummy.png" has become
    // "data/img/dummy.png", the first slash is at 4, and "/img/dummy.png" is appended to the test
    // folder. The first folder's own spelling does not matter, so "Data/Img/..." works too. A path
    // without any separator would make substr throw.
    return plat::ResolvePath(std::string(ZELTAVO_TEST_DATA_DIR) + gamePath.substr(gamePath.find('/')));
}

// A missing file gives an empty vector. The tests below rely on that: the picture test lists such
// a file as missing, and the font test stops on its size.
std::vector<std::uint8_t> FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One picture and the least size it must have. An entry with only a path takes the defaults, one
// cell of size 0, so it merely has to exist and be a readable PNG.
struct Picture {
    const char* path;
    int columns = 1, rows = 1;
    int cellW = 0, cellH = 0;  // 0: any size
};

// Every picture the game loads, with the grid it is cut into.
const Picture kPictures[] = {
    // the system pictures
    {"data\\img\\System\\Weakup.png"},
    {"Data/Img/System/TitleStr.png"},
    {"Data/Img/System/CircleStr.png"},
    {"Data/Img/System/verTrial.png"},
    {"Data/Img/System/Icon.png", 11, 1, 64, 64},
    {"Data/Img/System/BackObj1.png"},
    {"Data/Img/System/BackObj2.png"},
    {"Data/Img/System/BackObj3.png"},
    {"Data/Img/System/BackObj4.png"},
    {"Data/Img/System/BackObj5.png"},
    {"data\\img\\System\\ScoreFlame\\flame.png"},
    {"data\\img\\System\\ScoreFlame\\LifeGauge.png"},
    {"data\\img\\System\\ScoreFlame\\LifeIcon.png", 2, 1, 32, 32},
    {"data\\img\\System\\ScoreFlame\\KaihouGauge1.png"},
    {"data\\img\\System\\ScoreFlame\\ScoreIcon.png", 5, 1, 32, 32},
    {"data\\img\\System\\ScoreFlame\\Hexagon.png"},
    {"data\\img\\System\\ware.png", 3, 1, 32, 512},
    {"data\\img\\System\\kaika.png", 1, 6, 64, 64},
    {"data\\img\\System\\Syouzyo.png"},
    {"data\\img\\System\\SquareLine.png"},
    {"data\\img\\System\\Ch1Str1.png", 1, 5, 32, 32},
    {"data\\img\\System\\Ch1Str2.png", 1, 2, 256, 32},
    {"data\\img\\System\\Boss\\Nocra_Name.png"},
    {"data\\img\\System\\Boss\\Nocra_Spell.png", 5, 1, 64, 600},
    {"data\\img\\System\\Boss\\Nocra_Spell_Efe.png", 5, 1, 64, 600},
    {"data\\img\\CutIn\\CutIn_Fennika.png", 2, 1, 300, 500},
    {"data\\img\\CutIn\\CutIn_Nocra02.png", 2, 1, 300, 500},
    {"data\\img\\CutIn\\CutIn_Nocra03.png", 2, 1, 300, 500},
    {"data\\img\\CutIn\\CutIn_Yousei01.png", 2, 1, 300, 500},
    {"data\\img\\CutIn\\CutIn_Yousei02.png", 2, 1, 300, 500},
    // the sprite sheets
    {"data\\img\\dummy.png"},
    {"data\\img\\Player\\PlayerShot_1.png", 2, 1, 64, 64},
    {"data\\img\\Player\\Kaihou.png", 1, 2, 128, 32},
    {"data\\img\\Player\\Barrier.png", 2, 1, 128, 128},
    {"data\\img\\Shot\\Bullet_S.png", 2, 1, 32, 32},
    {"data\\img\\Shot\\Bullet_M.png", 2, 1, 64, 64},
    {"data\\img\\Shot\\Daen.png", 4, 2, 64, 32},
    {"data\\img\\Shot\\Kome.png", 4, 2, 32, 32},
    {"data\\img\\Shot\\Onmyou.png", 2, 1, 32, 32},
    {"data\\img\\Shot\\Onmyou_M.png", 2, 1, 64, 64},
    {"data\\img\\Shot\\Hoshi_S.png", 2, 1, 32, 32},
    {"data\\img\\Shot\\Hoshi_M.png", 2, 1, 32, 32},
    {"data\\img\\Shot\\Wave.png", 2, 1, 64, 64},
    {"data\\img\\Shot\\Huda.png", 2, 1, 32, 32},
    {"data\\img\\Shot\\knife.png", 2, 1, 64, 64},
    {"data\\img\\Shot\\Tyou.png", 2, 1, 64, 64},
    {"data\\img\\Shot\\Laser.png", 3, 1, 64, 64},
    {"data\\img\\Effect\\Ripple.png"},
    {"data\\img\\Effect\\ColorBall.png", 7, 1, 64, 64},
    {"data\\img\\Effect\\SAKURA.png"},
    {"data\\img\\Effect\\Ring1.png"},
    {"data\\img\\Effect\\Target.png"},
    {"data\\img\\Effect\\ChainStr.png", 1, 12, 128, 64},
    {"data\\img\\Shot\\Sakura.png"},
    {"data\\img\\Enemy\\nocra_Spell_Back.png", 2, 1, 1200, 1200},
    // the animated sheets
    {"data\\img\\Player\\PlayerImg_White.png", 4, 8, 64, 64},
    {"data\\img\\Player\\PlayerImg_Black.png", 4, 8, 64, 64},
    {"data\\img\\Player\\OptionGhost_White.png", 5, 1, 32, 32},
    {"data\\img\\Player\\OptionGhost_Black.png", 5, 1, 32, 32},
    {"data\\img\\Enemy\\Kedama_White.png", 1, 1, 64, 64},
    {"data\\img\\Enemy\\Kedama_Black.png", 1, 1, 64, 64},
    {"data\\img\\Enemy\\Kedama_Dam.png", 1, 1, 64, 64},
    {"data\\img\\Enemy\\Yousei_White.png", 4, 3, 64, 64},
    {"data\\img\\Enemy\\Yousei_Black.png", 4, 3, 64, 64},
    {"data\\img\\Enemy\\Yousei_Dam.png", 4, 3, 64, 64},
    {"data\\img\\Enemy\\Yousei2_White.png", 4, 3, 64, 64},
    {"data\\img\\Enemy\\Yousei2_Black.png", 4, 3, 64, 64},
    {"data\\img\\Enemy\\Yousei2_Dam.png", 4, 3, 64, 64},
    {"data\\img\\Enemy\\Circle_White.png", 1, 1, 128, 128},
    {"data\\img\\Enemy\\Circle_Black.png", 1, 1, 128, 128},
    {"data\\img\\Enemy\\Circle_Dam.png", 1, 1, 128, 128},
    {"data\\img\\Enemy\\Nocra_White.png", 4, 3, 64, 64},
    {"data\\img\\Enemy\\Nocra_Black.png", 4, 3, 64, 64},
    {"data\\img\\Enemy\\Nocra_Dam.png", 4, 3, 64, 64},
    // what the achievement, rules and ending scenes load for themselves
    {"data\\img\\System\\AchiveIcon.png", 10, 4, 64, 64},
    {"data\\img\\System\\HowToPlay.png", 1, 3, 150, 96},
    {"data\\img\\System\\ED\\ED_Graphic1.png"},
    {"data\\img\\System\\ED\\ED_Graphic2.png"},
    {"data\\img\\System\\ED\\ED_Graphic3.png"},
    {"data\\img\\System\\ED\\ED_Graphic4.png"},
    {"data\\img\\System\\ED\\ED_Graphic5.png"},
    {"data\\img\\System\\ED\\ED_Text0.png", 4, 1, 64, 512},
    {"data\\img\\System\\ED\\ED_Text1.png", 1, 1, 512, 64},
    {"data\\img\\System\\ED\\ED_Text2.png", 1, 1, 512, 128},
    {"data\\img\\System\\ED\\ED_Text3.png", 1, 4, 512, 128},
    {"data\\img\\System\\ED\\ED_Text4.png", 1, 2, 512, 192},
    {"data\\img\\System\\ED\\ED_Text5.png", 1, 1, 512, 384},
    {"data\\img\\System\\ED\\ED_Text6.png", 1, 1, 256, 128},
    {"data\\img\\System\\ChEx\\ChEx_Text9.png"},
    {"data\\img\\System\\ChEx\\ChEx_Text10.png"},
    // the English twins of the pictures with text, lines where the Japanese has columns
    {"data\\img\\en\\System\\Weakup.png"},
    {"data\\img\\en\\System\\ware.png", 1, 3, 512, 32},
    {"data\\img\\en\\System\\kaika.png", 1, 6, 64, 64},
    {"data\\img\\en\\System\\Syouzyo.png"},
    {"data\\img\\en\\System\\Ch1Str1.png", 1, 5, 128, 32},
    {"data\\img\\en\\System\\Ch1Str2.png", 1, 2, 256, 32},
    {"data\\img\\en\\System\\Boss\\Nocra_Name.png"},
    {"data\\img\\en\\System\\Boss\\Nocra_Spell.png", 1, 5, 400, 48},
    {"data\\img\\en\\System\\Boss\\Nocra_Spell_Efe.png", 1, 5, 400, 48},
    {"data\\img\\en\\System\\AchiveIcon.png", 10, 4, 64, 64},
    {"data\\img\\en\\System\\ED\\ED_Text0.png", 1, 4, 512, 64},
    {"data\\img\\en\\System\\ED\\ED_Text1.png", 1, 1, 512, 64},
    {"data\\img\\en\\System\\ED\\ED_Text2.png", 1, 1, 512, 128},
    {"data\\img\\en\\System\\ED\\ED_Text3.png", 1, 4, 512, 128},
    {"data\\img\\en\\System\\ED\\ED_Text4.png", 1, 2, 512, 192},
    {"data\\img\\en\\System\\ED\\ED_Text5.png", 1, 1, 512, 384},
    {"data\\img\\en\\System\\ED\\ED_Text6.png", 1, 1, 256, 128},
    {"data\\img\\en\\System\\ChEx\\ChEx_Text9.png"},
    {"data\\img\\en\\System\\ChEx\\ChEx_Text10.png"},
};

// These paths go to the loader as they stand, without InData. They reach the generated files
// through the data folder set in SetUp, so they must keep their leading "data".
const char* const kModels[] = {
    "data\\model\\Kumo1.mqo",      "data\\model\\Kumo2.mqo",      "data\\model\\kumo_Blend.mqo",
    "data\\model\\doom.mqo",       "data\\model\\mori.mqo",       "data\\model\\mori2.mqo",
    "data\\model\\cloud_Pipe.mqo", "data\\model\\cloud_Pipe2.mqo", "data\\model\\cloud_Pipe3.mqo",
};

// The loaders work on "data" in the working folder: here that is the generated one.
class GeneratedData : public ResourceTables {
protected:
    // This override hides the base's SetUp, so that one has to be called by hand. The data folder
    // is set after it, so that the generated folder is the one in force when a test body starts,
    // whatever the base did before.
    void SetUp() override {
        ResourceTables::SetUp();
        plat::SetDataFolder(ZELTAVO_TEST_DATA_DIR);
    }
};

// Checks lower bounds only: a sheet may be larger than its grid, but a smaller one would leave
// cells reaching past its edge. The names of unreadable pictures are gathered in one string, so
// that a single run lists them all in one message.
TEST_F(GeneratedData, EveryPictureHoldsItsCellGrid) {
    std::string missing;
    for (const Picture& picture : kPictures) {
        int width = 0, height = 0;
        // Fails for a missing file as well, since its bytes are empty. The entry is then skipped,
        // because the sizes would still be 0 and would only add misleading failures.
        if (!plat::ReadPngSize(FileBytes(InData(picture.path)), &width, &height)) {
            missing += std::string("\n  ") + picture.path;
            continue;
        }
        // Icon.png with 11 columns and 1 row of 64 by 64 cells must be at least 704 wide and 64
        // high. Where the cell size is 0 the bound is 0 and any size passes.
        EXPECT_GE(width, picture.columns * picture.cellW) << picture.path;
        EXPECT_GE(height, picture.rows * picture.cellH) << picture.path;
    }
    // Reported once after the loop, so a missing picture does not keep the ones after it from
    // being checked.
    EXPECT_TRUE(missing.empty()) << "missing or not a PNG:" << missing;
}

// Loads each model with the game's own loader, one at a time, and looks into its mesh, since a
// handle alone does not prove that there is anything to draw.
TEST_F(GeneratedData, EveryModelLoads) {
    for (const char* path : kModels) {
        const int model = plat::LoadModel(path);
        EXPECT_NE(model, -1) << path;
        const plat::ModelInstance* loaded = plat::FindModel(model);
        // A model that is not found has no mesh to read. Going on to the next path avoids using a
        // null pointer and lets the remaining models be tested.
        if (!loaded) continue;
        size_t triangles = 0;
        // Summed over the whole mesh, so single objects may be empty. Only a model whose objects
        // hold no triangle between them fails.
        for (const plat::MqoObject& object : loaded->mesh->objects) triangles += object.triangles.size();
        EXPECT_GT(triangles, 0u) << path;
        // Frees the model before the next is loaded. The loaded pointer must not be used after
        // this.
        plat::DeleteModel(model);
    }
}

// Looks only at the four-byte signature at the start of the file, as the file's extension does not
// tell what it holds. The rest of the font is not parsed here.
TEST_F(GeneratedData, TheFontFileIsATrueTypeOrOpenTypeFont) {
    const std::vector<std::uint8_t> font = FileBytes(InData("data/data1.qkrn"));
    // An ASSERT and not an EXPECT, because the comparisons below read four bytes and must not run
    // on a shorter or missing file.
    ASSERT_GE(font.size(), 4u) << "data/data1.qkrn is missing";
    // The signatures are 00 01 00 00 or "true" for TrueType outlines, "OTTO" for OpenType with CFF
    // outlines and "ttcf" for a font collection. memcmp is needed because the first one contains
    // zero bytes, at which a string comparison would stop.
    const bool known = std::memcmp(font.data(), "\0\1\0\0", 4) == 0 || std::memcmp(font.data(), "OTTO", 4) == 0 ||
                       std::memcmp(font.data(), "true", 4) == 0 || std::memcmp(font.data(), "ttcf", 4) == 0;
    EXPECT_TRUE(known);
}

// Fills the image, animation and model tables through the game's own loading functions and then
// looks for handles of -1. Unlike the picture test above, this covers the paths and cell counts
// which the tables themselves use, so a table that disagrees with the generated files fails here.
TEST_F(GeneratedData, TheTablesFindEveryCell) {
    LoadImageTable();
    LoadAnimSets();
    LoadModels();
    // Counts the cells that failed in one sheet: handles 5, -1, 7, -1 give 2. A list without
    // handles gives 0 and passes.
    auto failed = [](const std::vector<int>& handles) { return std::count(handles.begin(), handles.end(), -1); };
    // Checks a row at a time, so that a failure names the row and shows how many of its cells are
    // bad.
    for (int row = 0; row < kImageRows; ++row) EXPECT_EQ(failed(imageTable[row].handles), 0) << "image row " << row;
    for (int set = 0; set < kAnimSets; ++set)
        for (int attribute = 0; attribute < kAnimAttributes; ++attribute)
            EXPECT_EQ(failed(animSets[set].sheets[attribute]), 0) << "animation set " << set << " attribute " << attribute;
    // Starts at 1, so slot 0 is not checked.
    for (int slot = 1; slot < kModelSlots; ++slot) EXPECT_NE(LoadedModel(slot), -1) << "model slot " << slot;
}

}  // namespace

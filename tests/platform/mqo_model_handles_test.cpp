/*
 * Follows model handles through their life: a small model text is written to a temporary folder,
 * loaded, copied, changed and deleted through the plat functions. FindModel gives the view of what
 * each call did. Handles are positive, and -1 reports a failed load or copy. The log is captured
 * to check what a failed load says.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/log_capture.h"
#include "app/platform/model.h"
#include "common/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class MqoModelHandles : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder / "model"); }

    // Returns the full path for LoadModel. The stream is a temporary, closed at the end of its
    // statement, so the file is complete before anyone loads it. Binary mode keeps each \n a
    // single byte on Windows too.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / "model" / name, std::ios::binary) << text;
        return (folder / "model" / name).string();
    }

    // Must stay declared before folder, which is initialised from it.
    TempFolder temp{"zeltavo_model_handles_", false};
    const fs::path folder = temp.Path();
};

const char* const kTriangle =
    "Metasequoia Document\nFormat Text Ver 1.0\n"
    "Object \"t\" {\n\tvertex 3 {\n\t\t0 0 0\n\t\t1 0 0\n\t\t0 1 0\n\t}\n\tface 1 {\n\t\t3 V(0 1 2)\n\t}\n}\nEof\n";

TEST_F(MqoModelHandles, CopiesShareTheMeshAndPlaceThemselves) {
    const int model = plat::LoadModel(Write("tri.mqo", kTriangle).c_str());
    ASSERT_GT(model, 0);
    plat::SetModelPosition(model, 1, 2, 3);
    plat::SetModelOpacity(model, 0.25f);
    const int copy = plat::DuplicateModel(model);
    ASSERT_GT(copy, 0);
    ASSERT_NE(copy, model);
    const plat::ModelInstance* original = plat::FindModel(model);
    const plat::ModelInstance* duplicate = plat::FindModel(copy);
    ASSERT_TRUE(original && duplicate);
    // The same pointer, not just equal contents: a copy takes on the position and opacity of its
    // source but loads no second mesh.
    EXPECT_EQ(original->mesh, duplicate->mesh);
    EXPECT_EQ(duplicate->mesh->objects[0].triangles.size(), 1u);
    EXPECT_FLOAT_EQ(duplicate->position[2], 3);
    EXPECT_FLOAT_EQ(duplicate->opacity, 0.25f);
    // Joining an empty name makes the expected folder end in a separator.
    EXPECT_EQ(duplicate->folder, (folder / "model" / "").string());

    plat::SetModelPosition(copy, -5, 0, 7);
    plat::SetModelRotation(copy, 0.5f, 1, 1.5f);
    // Opacity is clamped to 0 to 1: 3 is kept as 1, and -1 further down as 0.
    plat::SetModelOpacity(copy, 3);
    EXPECT_FLOAT_EQ(plat::FindModel(copy)->position[0], -5);
    EXPECT_FLOAT_EQ(plat::FindModel(copy)->rotation[1], 1);
    EXPECT_FLOAT_EQ(plat::FindModel(copy)->opacity, 1);
    EXPECT_FLOAT_EQ(plat::FindModel(model)->position[0], 1);  // the source stays put
    plat::SetModelOpacity(copy, -1);
    EXPECT_FLOAT_EQ(plat::FindModel(copy)->opacity, 0);

    plat::DeleteModel(model);
    EXPECT_EQ(plat::FindModel(model), nullptr);
    ASSERT_NE(plat::FindModel(copy), nullptr);  // the copy keeps the mesh alive
    EXPECT_EQ(plat::FindModel(copy)->mesh->objects[0].vertices.size(), 3u);
    EXPECT_EQ(plat::DuplicateModel(model), -1);
    plat::DeleteModel(copy);
    EXPECT_EQ(plat::FindModel(copy), nullptr);
    // No successful load returns -1 or 0, and 999999 is a positive handle that was never given out
    // here.
    for (int unknown : {-1, 0, 999999}) {
        EXPECT_EQ(plat::FindModel(unknown), nullptr);
        EXPECT_EQ(plat::DuplicateModel(unknown), -1);
        plat::SetModelPosition(unknown, 1, 1, 1);  // ignored, no crash
        plat::DeleteModel(unknown);
    }
}

TEST_F(MqoModelHandles, ABrokenFileIsOneLogLineAndAMissingOneIsSilent) {
    // Swaps in a text of the same eight characters, so the line count stays as it was; vertex 9
    // does not exist among three.
    const std::string broken = Write("broken.mqo", std::string(kTriangle).replace(std::string(kTriangle).find("V(0 1 2)"), 8, "V(0 1 9)"));
    const std::string log = LoggedBy([&] { EXPECT_EQ(plat::LoadModel(broken.c_str()), -1); });
    EXPECT_NE(log.find("broken.mqo"), std::string::npos) << log;
    EXPECT_NE(log.find("line 10"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

    const std::string none = (folder / "model" / "none.mqo").string();
    // The path is inside the test's own folder, where nothing was written, so the load must fail
    // with -1 and leave the log empty.
    EXPECT_EQ(LoggedBy([&] { EXPECT_EQ(plat::LoadModel(none.c_str()), -1); }), "");
}

}  // namespace

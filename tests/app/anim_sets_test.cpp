#include "app/anim_sets.h"

#include <gtest/gtest.h>

#include <string>

#include "app/platform/image.h"
#include "log_capture.h"
#include "png_fixture.h"
#include "resource_fixture.h"

namespace {

class AnimSets : public ResourceTables {
protected:
    void SetUp() override {
        ResourceTables::SetUp();
        // The sheets must exist before LoadAnimSets runs. None are written for set 3, whose lookup
        // below relies on the missing files.
        WritePngHeader("data\\img\\Player\\PlayerImg_White.png", 256, 512);  // 4 × 8 cells of 64×64
        WritePngHeader("data\\img\\Player\\PlayerImg_Black.png", 256, 512);
        WritePngHeader("data\\img\\Player\\OptionGhost_White.png", 160, 32);
        WritePngHeader("data\\img\\Player\\OptionGhost_Black.png", 160, 32);
        LoadAnimSets();
    }
};

TEST_F(AnimSets, PatternsPickCellsOfTheAttributesSheet) {
    const AnimSet& player = animSets[1];
    // The sheet has room for 4 × 8 = 32 cells, but the set uses only 30, numbered 0..29.
    EXPECT_EQ(player.totalCells, 30);
    EXPECT_EQ(player.hitW, 2);
    EXPECT_TRUE(player.animated);
    ASSERT_EQ(player.sheets[0].size(), 30u);
    ASSERT_EQ(player.sheets[1].size(), 30u);
    EXPECT_TRUE(player.sheets[2].empty());

    // Pattern 3 is the switching cells 24..29, pattern 4 starts at cell 12.
    const int white = player.sheets[0][0], black = player.sheets[1][0];
    ASSERT_GT(white, 0);
    ASSERT_GT(black, 0);
    EXPECT_EQ(GetAnimHandle(1, 3, 0, 0), white + 24);
    EXPECT_EQ(GetAnimHandle(1, 3, 5, 1), black + 29);
    EXPECT_EQ(GetAnimHandle(1, 4, 2, 1), black + 14);
    EXPECT_EQ(GetAnimHandle(1, 0, 3, 0), white + 3);

    // Loading made pattern 0 every cell; the ghosts keep it.
    EXPECT_EQ(animSets[2].patterns[0].first, 0);
    EXPECT_EQ(animSets[2].patterns[0].count, 5);
    EXPECT_EQ(animSets[2].patterns[1].count, 0);
    // Cell 4 is the last of the five that a 160 pixel wide sheet holds at 32 pixels each.
    EXPECT_EQ(GetAnimHandle(2, 0, 4, 1), animSets[2].sheets[1][4]);

    // Sets with a damage sheet whose files are missing answer -1 silently.
    EXPECT_EQ(animSets[3].spin, 2);
    EXPECT_EQ(animSets[3].hitW, 18);
    // A missing image gives -1 and no message, unlike a wrong lookup, which gives 0 and logs one.
    const std::string log = LoggedBy([] { EXPECT_EQ(GetAnimHandle(3, 0, 0, 2), -1); });
    EXPECT_EQ(log, "");
}

TEST_F(AnimSets, LookupsOutsideASetAnswerZeroWithTheirMessage) {
    const char* const pattern = "アニメパターン指定NG　\n";
    const char* const overflow = "アニメコマ数オーバーフロー　\n";
    const char* const attribute = "アニメ属性指定NG\n";
    struct Case {
        int set, pattern, cell, attribute;
        const char* message;
    };
    // Limits are tried on both sides: pattern 3 has cells 0..5, so 6 is the first one refused, and
    // pattern 0 of the player has 0..3, so 4 is.
    const Case cases[] = {
        {0, 0, 0, 0, pattern},           // a set never loaded
        {-1, 0, 0, 0, pattern},          {kAnimSets, 0, 0, 0, pattern},
        {1, -1, 0, 0, pattern},          {1, kAnimPatterns, 0, 0, pattern},
        {2, 1, 0, 0, pattern},           // the ghosts have pattern 0 only
        {1, 3, 6, 0, overflow},          {1, 0, 4, 0, overflow}, {1, 0, -1, 0, overflow},
        {1, 0, 0, 3, attribute},         {1, 0, 0, -1, attribute},
        {1, 0, 0, 2, attribute},         // the player has no damage sheet
        {1, 0, 9, 9, overflow},          // the cell is checked before the attribute
    };
    for (const Case& c : cases) {
        const std::string log =
            LoggedBy([&] { EXPECT_EQ(GetAnimHandle(c.set, c.pattern, c.cell, c.attribute), 0); });
        // The whole log is compared, so a lookup that fails on two counts must still give one
        // message only.
        EXPECT_EQ(log, c.message) << c.set << " " << c.pattern << " " << c.cell << " " << c.attribute;
    }
}

TEST_F(AnimSets, LoadingASetAgainReplacesItsSheets) {
    // Kept so that the test can ask for the old image after the reload.
    const int oldWhite = animSets[1].sheets[0][0];
    WritePngHeader("data\\img\\Enemy\\Kedama_Dam.png", 128, 64);
    // Eight cells, 4 × 2 of 32×32, which fill the 128×64 damage sheet exactly. The second path is
    // null, so that attribute must end up without a sheet.
    LoadAnimSet(1, 8, 4, 2, 32, 32, "data\\img\\Player\\PlayerImg_White.png", nullptr, "data\\img\\Enemy\\Kedama_Dam.png");
    int w, h;
    // The old handle must no longer name an image, which shows that reloading frees the sheets it
    // replaces.
    EXPECT_FALSE(plat::GetImageSize(oldWhite, &w, &h));
    EXPECT_TRUE(animSets[1].sheets[1].empty());
    ASSERT_EQ(animSets[1].sheets[2].size(), 8u);
    EXPECT_TRUE(plat::GetImageSize(animSets[1].sheets[2][7], &w, &h));
    EXPECT_EQ(w, 32);
    EXPECT_EQ(animSets[1].totalCells, 8);
    // Pattern 0 held four cells before; loading sets it to every cell of the new sheet.
    EXPECT_EQ(animSets[1].patterns[0].count, 8);
    // Pattern 3 still names cells 24..29, which the new sheets do not have.
    const std::string log = LoggedBy([] { EXPECT_EQ(GetAnimHandle(1, 3, 0, 2), 0); });
    EXPECT_EQ(log, "アニメコマ数オーバーフロー　\n");

    // kAnimSets is one past the last valid set. The test asks only that something is logged, not
    // for the wording.
    const std::string refused = LoggedBy([] { LoadAnimSet(kAnimSets, 4, 4, 1, 32, 32, "a.png", "b.png", nullptr); });
    EXPECT_NE(refused, "");
}

}  // namespace

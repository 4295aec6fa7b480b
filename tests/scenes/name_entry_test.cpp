// The name entry grid: the 20-byte limit, deleting, the commands and the file.
#include <cstring>

#include "app/platform/draw.h"
#include "menu_fixture.h"
#include "scenes/boot_scenes.h"
#include "scenes/name_scenes.h"
#include "scenes/option_scenes.h"

namespace {

std::string NameShown() {
    for (const auto& call : plat::headless::DrawLog())
        if (call.op == "text" && call.x == 295 && call.y == 170) return call.text;
    return "?";
}

}  // namespace

class NameEntry : public MenuTest {
protected:
    // The cursor blinks, showing on one frame in four: its box, once seen.
    std::pair<double, double> Cursor() {
        for (int i = 0; i < 4; ++i) {
            Frames(1);
            for (const auto& call : Calls("box"))
                if (call.filled && call.target == plat::kBackBuffer) return {call.x, call.y};
        }
        return {-1, -1};
    }
};

TEST_F(NameEntry, NameStopsAtTwentyBytesAndDeletingTakesOneCharacter) {
    systemData->progress = 1;
    Open(new C_NameEntry(&menuSystem));
    EXPECT_EQ(NameShown(), "ふぇに");
    for (int i = 0; i < 8; ++i) Press(key::kZ);
    EXPECT_EQ(NameShown(), "ふぇにあああああああ");  // 20 bytes: the eighth is refused
    Press(key::kX);
    EXPECT_EQ(NameShown(), "ふぇにああああああ");
    // "修正" on the command row, column 1.
    PressEach({key::kUp, key::kRight, key::kZ});
    EXPECT_EQ(NameShown(), "ふぇにあああああ");
    // An empty cell enters a full-width space: page 0, row 1, column 7.
    PressEach({key::kDown, key::kDown, key::kRight, key::kRight, key::kZ});
    EXPECT_EQ(NameShown(), "ふぇにあああああ　");
    // "確定", then back to the options.
    PressEach({key::kUp, key::kUp, key::kRight, key::kRight, key::kZ});
    EXPECT_NE(Current<C_Option>(), nullptr);
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    const std::string expected = "\x82\xd3\x82\xa5\x82\xc9\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x81\x40";
    EXPECT_EQ(std::string(saved.name), expected);
    EXPECT_EQ(saved.nameLength, expected.size());
}

TEST_F(NameEntry, DeletingEmptiesTheNameWithoutBreakingACharacter) {
    // A settings file may carry single-byte characters.
    SetPlayerName(*systemData, "ab\x82\xa0z");
    Open(new C_NameEntry(&menuSystem));
    Press(key::kX);
    EXPECT_EQ(NameShown(), "abあ");
    for (int i = 0; i < 5; ++i) Press(key::kX);
    EXPECT_EQ(NameShown(), "");
}

TEST_F(NameEntry, ColumnCarriesOverBetweenTheGridAndTheCommands) {
    struct Case {
        int rights;  // from the first grid column; negative goes left
        int command;
        int gridBack;  // where the column lands when coming back
    };
    const Case cases[] = {{0, 0, 0},  {3, 0, 0},   {4, 1, 5},  {8, 1, 5},
                          {9, 2, 11}, {12, 2, 11}, {13, 3, 16}, {-1, 3, 16}};
    for (const Case& c : cases) {
        Open(new C_NameEntry(&menuSystem));
        for (int i = 0; i < std::abs(c.rights); ++i) Press(c.rights > 0 ? key::kRight : key::kLeft);
        Press(key::kUp);
        EXPECT_EQ(Cursor(), std::make_pair(148.0 + 150 * c.command, 399.0)) << "grid column " << c.rights;
        Press(key::kDown);  // wraps to the first grid row
        EXPECT_EQ(Cursor(), std::make_pair(144.0 + 30 * c.gridBack, 250.0)) << "grid column " << c.rights;
    }
}

TEST_F(NameEntry, PagesCycleThroughTheThreeGrids) {
    Open(new C_NameEntry(&menuSystem));
    auto firstCell = [] {
        for (const auto& call : plat::headless::DrawLog())
            if (call.op == "text" && call.x == 145 && call.y == 250) return call.text;
        return std::string("?");
    };
    EXPECT_EQ(firstCell(), "あ");
    Press(key::kUp);
    const char* expected[] = {"ア", "Ａ", "あ"};
    for (const char* cell : expected) {
        Press(key::kZ);
        EXPECT_EQ(firstCell(), cell);
    }
}

TEST_F(NameEntry, StoppingOnTheFirstRunKeepsTheDefaultNameAndEndsTheQuestion) {
    ASSERT_EQ(systemData->progress, 0);
    Open(new C_NameEntry(&menuSystem));
    PressEach({key::kX, key::kUp, key::kRight, key::kRight, key::kZ});  // "中止"
    EXPECT_NE(Current<C_Title>(), nullptr);
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    EXPECT_EQ(saved.progress, 1);
    EXPECT_STREQ(saved.name, systemData->name);
    EXPECT_EQ(std::strlen(saved.name), 6u);  // "ふぇに" untouched by the delete
}

// The English letter page enters one byte a character, so a name holds twenty
// of them; the Japanese page of the same place stays full-width.
TEST_F(NameEntry, TheEnglishLetterPageEntersOneByteCharacters) {
    systemData->progress = 1;
    SetPlayerName(*systemData, "");
    systemData->language = 1;
    Open(new C_NameEntry(&menuSystem));  // opens on the letter page
    EXPECT_TRUE(Shows("Next page"));
    int row = 0, column = 0;
    auto enter = [&](int r, int c) {
        for (; row < r; ++row) Press(key::kDown);
        for (; row > r; --row) Press(key::kUp);
        for (; column < c; ++column) Press(key::kRight);
        for (; column > c; --column) Press(key::kLeft);
        Press(key::kZ);
    };
    enter(0, 0);   // A
    enter(1, 14);  // '
    enter(4, 0);   // 1
    enter(1, 9);   // a space
    EXPECT_EQ(NameShown(), "A'1 ");
    for (int i = 0; i < 20; ++i) Press(key::kZ);
    const std::string full = "A'1 " + std::string(16, ' ');  // twenty bytes: the rest refused
    EXPECT_EQ(NameShown(), full);
    Press(key::kX);
    EXPECT_EQ(NameShown(), full.substr(0, 19));
    // "Done" stores the bytes as they are.
    for (; row < C_NameEntry::kCommandRow; ++row) Press(key::kDown);
    PressEach({key::kRight, key::kZ});  // column 9 falls on Cancel, Done is next
    ASSERT_NE(Current<C_Option>(), nullptr);
    EXPECT_EQ(std::string(systemData->name), full.substr(0, 19));
    EXPECT_EQ(systemData->nameLength, 19);

    // In Japanese the same page holds full-width letters, two bytes each.
    systemData->language = 0;
    Open(new C_NameEntry(&menuSystem));
    PressEach({key::kUp, key::kZ, key::kZ, key::kDown, key::kZ});  // two pages on, then "Ａ"
    EXPECT_EQ(NameShown(), full.substr(0, 19));  // 19 + 2 bytes is too long
    PressEach({key::kX, key::kZ});
    EXPECT_EQ(NameShown(), full.substr(0, 18) + "Ａ");
}

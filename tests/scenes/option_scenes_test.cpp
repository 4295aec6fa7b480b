// The options: volumes at once, the screen mode when left, the key assignment.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "app/fonts.h"
#include "app/platform/font.h"
#include "app/platform/headless/sound_log.h"
#include "app/platform/text.h"
#include "app/platform/window.h"
#include "app/system_images.h"
#include "menu_fixture.h"
#include "scenes/option_scenes.h"

namespace {

// The filled boxes of a volume bar at `y`, as (left, width).
std::vector<std::pair<double, double>> VolumeBoxes(double y) {
    // A bar mixes two box sizes, 10 and 20 wide, so both vertical offsets are accepted. The limit
    // on x keeps out filled boxes further left.
    std::vector<std::pair<double, double>> boxes;
    for (const auto& call : plat::headless::DrawLog())
        if (call.op == "box" && call.filled && call.x >= 370 && (call.y == y + 5 || call.y == y + 10))
            boxes.push_back({call.x, call.x2 - call.x});
    return boxes;
}

}  // namespace

using OptionScenes = MenuTest;

TEST_F(OptionScenes, VolumesApplyAtOnceWrapAndReachTheFileWhenLeft) {
    Open(new C_Option(&menuSystem));
    // Forgets the volume calls made until now, so that a match below can only come from the key
    // press.
    plat::headless::ClearSoundLog();
    Press(key::kLeft);
    EXPECT_EQ(systemData->musicVolume, 225);
    // One call with the new value is enough, since other sounds may be set to volumes of their
    // own.
    bool applied = false;
    for (const auto& call : plat::headless::SoundCalls("volume")) applied |= call.value == 225;
    EXPECT_TRUE(applied);

    // Steps are 25 wide: 225 goes to 250, and the next step wraps to 0.
    PressEach({key::kRight, key::kRight});  // 250 wraps to 0
    EXPECT_EQ(systemData->musicVolume, 0);
    EXPECT_TRUE(Shows("0"));
    // There is one box for each step, ten in all; at volume 0 none of them is large.
    const auto boxes = VolumeBoxes(150);
    ASSERT_EQ(boxes.size(), 10u);
    for (const auto& box : boxes) EXPECT_EQ(box.second, 10) << "small box at " << box.first;

    PressEach({key::kDown, key::kLeft, key::kLeft});
    EXPECT_EQ(systemData->effectVolume, 150);
    Frames(1);
    int large = 0;
    for (const auto& box : VolumeBoxes(200)) large += box.second == 20;
    EXPECT_EQ(large, 6);  // 0, 25, ..., 125 are below 150

    // Leaving the scene is what writes the file, so the saved values are read only after this.
    Press(key::kX);
    ASSERT_NE(Current<C_Menu>(), nullptr);
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    EXPECT_EQ(saved.musicVolume, 0);
    EXPECT_EQ(saved.effectVolume, 150);
}

TEST_F(OptionScenes, ScreenModeSwitchesWhenLeftAndReloadsThePictures) {
    struct Case {
        int lefts;  // from "起動時選択"
        bool windowedAfter;
        bool reloaded;
    };
    // The mode starts at 2, "起動時選択", and each left lowers it by one: 1 is windowed, 0 full screen,
    // and a third left wraps to 2 again. Only the switch to full screen changes the window, so
    // only that case reloads the pictures.
    const Case cases[] = {{1, true, false}, {2, false, true}, {0, true, false}, {3, true, false}};
    ASSERT_TRUE(plat::IsWindowed());
    for (const Case& c : cases) {
        // The case before may have ended in full screen, so the window, windowMode and the stored
        // option are all put back first.
        plat::SetWindowed(true);
        windowMode = 1;
        systemData->screenMode = 2;
        Open(new C_Option(&menuSystem));
        PressEach({key::kDown, key::kDown});
        for (int i = 0; i < c.lefts; ++i) Press(key::kLeft);
        // A reload shows as a different handle for the same picture, so the handle is taken just
        // before the scene is left.
        const int pictureBefore = GetSystemImageHandle(0, 0);
        Press(key::kX);
        EXPECT_EQ(plat::IsWindowed(), c.windowedAfter) << c.lefts << " to the left";
        EXPECT_EQ(windowMode, c.windowedAfter ? 1 : 0);
        EXPECT_EQ(GetSystemImageHandle(0, 0) != pictureBefore, c.reloaded) << c.lefts << " to the left";
        // The menu's icons still draw.
        Frames(1);
        EXPECT_EQ(MenuIcons().size(), 9u);
    }
    // The handle in the table now, after the reload and the later cases, must still belong to the
    // right file.
    EXPECT_EQ(plat::headless::ImagePath(GetSystemImageHandle(0, 0)), "data\\img\\System\\Weakup.png");
}

TEST_F(OptionScenes, FrameRateDisplayFollowsTheOptionAtOnce) {
    // The frame rate is recognised by its position alone, since its text changes.
    auto frameRateShown = [] {
        for (const auto& call : plat::headless::DrawLog())
            if (call.op == "text" && call.x == 0 && call.y == 588) return true;
        return false;
    };
    Open(new C_Option(&menuSystem));
    Frames(150);
    EXPECT_TRUE(frameRateShown());
    // Three rows down is the frame rate row; right turns the display from 1 to 0, and it must be
    // gone in the last frame drawn.
    PressEach({key::kDown, key::kDown, key::kDown, key::kRight});
    EXPECT_EQ(systemData->showFrameRate, 0);
    EXPECT_FALSE(frameRateShown());
    // The unfilled box marks the chosen side, here "off", two pixels above the row's text at y
    // 300.
    const auto boxes = Calls("box");
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const auto& b) { return b.x == 420 && b.y == 298 && !b.filled; }));
    Press(key::kLeft);
    EXPECT_TRUE(frameRateShown());
}

TEST_F(OptionScenes, KeyRowsTakeAnyKeyAtOnceAndSwapWithinTheirGroup) {
    Open(new C_OptionConfig(&menuSystem));
    // Taking a key that is in use swaps the two: forward shot gets L Shift and slow gets the Z
    // that forward shot had. Decide also uses Z but belongs to another group, so it keeps it.
    Press(key::kLShift);  // row 0, forward shot, takes slow's key
    EXPECT_EQ(input.config.key[4], key::kLShift);
    EXPECT_EQ(input.config.key[8], key::kZ);
    EXPECT_TRUE(Shows("Pad : A ・ KeyBoard : L Shift"));
    Press(key::kZ);  // decide is just another key here
    EXPECT_EQ(input.config.key[4], key::kZ);
    EXPECT_EQ(input.config.key[8], key::kLShift);
    EXPECT_NE(Current<C_OptionConfig>(), nullptr);

    // Row 6, decide, takes Enter; the help line of "設定初期化" names it.
    for (int i = 0; i < 6; ++i) Press(key::kDown);
    Press(key::kEnter);
    EXPECT_EQ(input.config.key[10], key::kEnter);
    // Down still moves between the rows and is not taken as a key. Two rows below decide is the
    // slow type, which right switches to 1.
    PressEach({key::kDown, key::kDown, key::kRight});
    EXPECT_EQ(input.config.slowType, 1);
    EXPECT_TRUE(Shows("押すたびに低速⇔高速を切替える"));
    Press(key::kDown);
    EXPECT_TRUE(Shows("↑↓：選択　A・Enter：初期化"));
    // Decide is on Enter now, so Z must leave the slow type at 1; Enter then restores the
    // defaults, with decide on Z again.
    Press(key::kZ);  // not decide any more
    EXPECT_EQ(input.config.slowType, 1);
    Press(key::kEnter);
    EXPECT_EQ(input.config.key[10], key::kZ);
    EXPECT_EQ(input.config.key[11], key::kX);
    EXPECT_EQ(input.config.slowType, 0);

    Press(key::kDown);
    // Works only because the reset gave decide its Z back.
    Press(key::kZ);
    EXPECT_NE(Current<C_Option>(), nullptr);
}

TEST_F(OptionScenes, TheDecideThatOpensTheAssignmentIsNotTaken) {
    // With forward shot away from Z, a wrongly taken decide press would show as a change of this
    // key.
    input.config.key[4] = 57;  // forward shot on Space, decide still on Z
    Open(new C_Option(&menuSystem));
    PressEach({key::kDown, key::kDown, key::kDown, key::kDown});
    plat::headless::SetKeyDown(key::kZ, true);
    // Holds decide beyond the change of scene, so the assignment opens with Z still down on its
    // first row, which takes any key.
    Frames(5);
    plat::headless::SetKeyDown(key::kZ, false);
    Frames(1);
    ASSERT_NE(Current<C_OptionConfig>(), nullptr);
    EXPECT_EQ(input.config.key[4], 57);
    Press(key::kZ);  // a fresh press is taken
    EXPECT_EQ(input.config.key[4], key::kZ);
}

TEST_F(OptionScenes, AssignedKeyIsInTheKeyFileWhenTheInputObjectEnds) {
    Open(new C_OptionConfig(&menuSystem));
    Press(key::kX);  // forward shot takes X from release
    ASSERT_EQ(input.config.key[4], key::kX);
    // Release received the Z that forward shot gave up, so both halves of the swap can be checked
    // in the file.
    ASSERT_EQ(input.config.key[6], key::kZ);
    {
        // The file is written when an Input object is destroyed. A second object in its own scope
        // shows this without ending the global one that the fixture still uses.
        Input atExit("Save/Key.qkrn");
        atExit.config = input.config;
    }
    EXPECT_EQ(std::filesystem::file_size("Save/Key.qkrn"), sizeof(KeyConfig));
    // Starts from the defaults, where forward shot is on Z, so finding X there proves that it was
    // read from the file.
    KeyConfig read = DefaultKeyConfig();
    ASSERT_TRUE(LoadKeyConfig(read, "Save/Key.qkrn"));
    EXPECT_EQ(read.key[4], key::kX);
    EXPECT_EQ(read.key[6], key::kZ);
}

TEST_F(OptionScenes, TheLanguageRowSwitchesAtOnceWrapsAndIsSaved) {
    struct Case {
        int key;
        std::uint8_t language;
        const char* heading;
        const char* row;
    };
    // The rows run one after another in the same open scene: right to 1, right wraps to 0, left
    // wraps back to 1. The last one leaves English set for the checks on the menu and the file.
    const Case cases[] = {{key::kRight, 1, "Options", "Language"},
                          {key::kRight, 0, "■構成", "言語"},
                          {key::kLeft, 1, "Options", "Language"}};
    Open(new C_Option(&menuSystem));
    for (int i = 0; i < 6; ++i) Press(key::kDown);
    EXPECT_TRUE(Shows("日本語　　English"));
    for (const Case& c : cases) {
        Press(c.key);
        EXPECT_EQ(systemData->language, c.language);
        Frames(1);
        EXPECT_TRUE(Shows(c.heading)) << c.heading;
        EXPECT_TRUE(Shows(c.row)) << c.row;
        // The pictures with text are the language's own at once.
        EXPECT_EQ(plat::headless::ImagePath(GetSystemImageHandle(39, 0)),
                  c.language == 1 ? "data\\img\\en\\System\\Boss\\Nocra_Name.png"
                                  : "data\\img\\System\\Boss\\Nocra_Name.png");
    }
    Press(key::kX);
    ASSERT_NE(Current<C_Menu>(), nullptr);
    Frames(1);
    EXPECT_TRUE(Shows("Practice"));  // the menu speaks it too
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    EXPECT_EQ(saved.language, 1);
}

TEST_F(OptionScenes, EnglishChoiceBoxesSurroundTheChosenChoice) {
    struct Case {
        int row, value;
        const char* choice;  // of the row's text
        int y;
    };
    const Case cases[] = {{2, 0, "Full screen", 250}, {2, 2, "Ask", 250}, {3, 1, "Show", 300},
                          {3, 0, "Hide", 300},        {6, 1, "English", 450}};
    // The values are set directly, before the scene opens, so each box is checked without any key
    // presses.
    systemData->language = 1;
    for (const Case& c : cases) {
        if (c.row == 2) systemData->screenMode = c.value;
        if (c.row == 3) systemData->showFrameRate = c.value;
        Open(new C_Option(&menuSystem));
        Frames(1);
        const char* row = c.row == 2 ? "Full screen    Window    Ask" : c.row == 3 ? "Show    Hide" : "日本語    English";
        ASSERT_TRUE(Shows(row)) << row;
        const std::string cp932 = text::ToCp932(row);
        // The offset is in CP932 bytes, as the width function measures them. "日本語" takes 6 bytes
        // there, so "English" starts at 6 + 4 = 10; in UTF-8 the offset would be 13.
        const size_t at = cp932.find(text::ToCp932(c.choice));
        const int font = fonts[kFont26].handle;
        // Row texts start at x 320; the width of everything before the choice gives its left edge
        // in the real font.
        const int left = 320 + plat::GetTextWidth(cp932.c_str(), static_cast<int>(at), font);
        const int right = left + plat::GetTextWidth(c.choice, static_cast<int>(std::strlen(c.choice)), font);
        const auto boxes = Calls("box");
        // The frame has to enclose the choice closely: 1 to 5 pixels out on the left and 1 to 7 on
        // the right, for whole-pixel positions. A box around a neighbouring choice fails this.
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) {
            return !b.filled && b.y == c.y - 2 && b.x < left && b.x > left - 6 && b.x2 > right && b.x2 < right + 8;
        })) << c.choice;
    }
}

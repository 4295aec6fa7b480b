/*
 * Runs the game's start and shutdown on the headless platform and checks what they leave in memory
 * and on disk. Apart from the cancelled start, which goes through GameMain, a test calls StartUp,
 * runs frames where it needs them, and calls ShutDown. Settings are read back from Save with
 * LoadSystemData, so a value counts as kept only if it reached the file. The answer to the screen
 * question and the window switch come from the headless platform.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/platform/headless/scripted_input.h"
#include "app/card_history.h"
#include "app/platform/model_geometry.h"
#include "app/platform/window.h"
#include "app/system_data.h"
#include "app/transition.h"
#include "app/window_mode.h"
#include "scenario/game_fixture.h"
#include "scenes/boot_scenes.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"

namespace fs = std::filesystem;

using StartUpTest = HeadlessGame;

TEST_F(StartUpTest, CancelAtTheScreenQuestionEndsAtOnceAndWritesNothing) {
    plat::headless::SetNextAnswer(plat::headless::ScriptedAnswer::kCancel);
    EXPECT_EQ(GameMain(), 0);
    EXPECT_EQ(plat::headless::QuestionsAsked(), 1);
    EXPECT_FALSE(fs::exists("Save"));
}

TEST_F(StartUpTest, QuitFromTheSystemSavesTheSettings) {
    int status = 0;
    ASSERT_TRUE(StartUp(&status));
    EXPECT_TRUE(fs::is_directory("Save"));
    EXPECT_TRUE(fs::is_directory("Replay"));
    EXPECT_NE(dynamic_cast<C_WeakUp*>(menuSystem.current), nullptr);  // always the splash first
    for (int i = 0; i < 10; ++i) RunFrame();
    plat::headless::RequestQuit();
    // A nonzero result is the sign to leave the frame loop.
    EXPECT_NE(plat::ProcessMessages(), 0);
    ShutDown();
    ASSERT_TRUE(fs::exists("Save/System.qkrn"));
    // The settings have a fixed size on disk, so a change to their layout that alters it shows
    // here.
    EXPECT_EQ(fs::file_size("Save/System.qkrn"), 6617u);
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    EXPECT_EQ(saved.screenMode, 2);  // the answer is not stored
}

TEST_F(StartUpTest, AltEnterSwitchesTheWindowAndTheSettingsKeepItAsTheOptionsWould) {
    int status = 0;
    ASSERT_TRUE(StartUp(&status));  // the question answered No: a window
    ASSERT_EQ(windowMode, 1);
    // Begins with 0, full screen, because the game is in a window at 1: both presses then make a
    // real change.
    for (const int mode : {0, 1}) {
        plat::headless::PressWindowModeSwitch();
        RunFrame();
        EXPECT_EQ(windowMode, mode);
        EXPECT_EQ(plat::IsWindowed(), mode == 1);
        EXPECT_EQ(systemData->screenMode, mode);
    }
    RunFrame();  // one press, one switch
    EXPECT_EQ(windowMode, 1);
    ShutDown();
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    EXPECT_EQ(saved.screenMode, 1);  // no longer asked at the next start
}

TEST_F(StartUpTest, StartUpResetsTheCamera) {
    int status = 0;
    ASSERT_TRUE(StartUp(&status));
    const plat::View3D& view = plat::CurrentView3D();
    // The fog is full at 1500, short of the far plane at 2500, so what the far plane cuts off is
    // already lost in the fog.
    EXPECT_FLOAT_EQ(view.nearZ, 100);
    EXPECT_FLOAT_EQ(view.farZ, 2500);
    EXPECT_TRUE(view.fogOn);
    EXPECT_FLOAT_EQ(view.fogStart, 1000);
    EXPECT_FLOAT_EQ(view.fogEnd, 1500);
    ShutDown();
}

// The game still starts on a card history that is not one: the settings
// beside it read as saved, the bad file is kept aside, the history is empty
// and is written only once a card counts.
TEST_F(StartUpTest, ADamagedCardHistoryIsKeptAsideAndTheRestReadsAsSaved) {
    fs::create_directory("Save");
    SystemData settings;
    FillDefaultSystemData(settings);
    settings.progress = 1;
    settings.musicVolume = 77;
    ASSERT_TRUE(SaveSystemData(settings));
    // These 22 bytes are not the size of a card history, and the size is what the load turns the
    // file down for.
    const std::string garbage = "ZMCH and then not much";
    std::FILE* f = std::fopen(kCardHistoryPath, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(garbage.data(), 1, garbage.size(), f);
    std::fclose(f);
    int status = 0;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(StartUp(&status));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Save/CardHistory.qkrn: of the wrong size, kept as CardHistory.damaged.qkrn; the card "
                       "history starts empty"),
              std::string::npos)
        << log;
    ASSERT_NE(cardHistory, nullptr);
    const CardHistory empty{};
    EXPECT_EQ(std::memcmp(cardHistory, &empty, sizeof empty), 0);
    EXPECT_EQ(systemData->musicVolume, 77);
    ShutDown();
    // Still the 22 bytes written above, now under the other name.
    EXPECT_EQ(fs::file_size("Save/CardHistory.damaged.qkrn"), garbage.size());
    EXPECT_FALSE(fs::exists(kCardHistoryPath));  // nothing counted, nothing written
}

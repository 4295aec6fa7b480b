#include <gtest/gtest.h>

#include <filesystem>

#include "app/platform/headless/scripted_input.h"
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
    EXPECT_NE(plat::ProcessMessages(), 0);
    ShutDown();
    ASSERT_TRUE(fs::exists("Save/System.qkrn"));
    EXPECT_EQ(fs::file_size("Save/System.qkrn"), 6617u);
    SystemData saved;
    ASSERT_TRUE(LoadSystemData(saved));
    EXPECT_EQ(saved.screenMode, 2);  // the answer is not stored
}

TEST_F(StartUpTest, AltEnterSwitchesTheWindowAndTheSettingsKeepItAsTheOptionsWould) {
    int status = 0;
    ASSERT_TRUE(StartUp(&status));  // the question answered No: a window
    ASSERT_EQ(windowMode, 1);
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
    EXPECT_FLOAT_EQ(view.nearZ, 100);
    EXPECT_FLOAT_EQ(view.farZ, 2500);
    EXPECT_TRUE(view.fogOn);
    EXPECT_FLOAT_EQ(view.fogStart, 1000);
    EXPECT_FLOAT_EQ(view.fogEnd, 1500);
    ShutDown();
}

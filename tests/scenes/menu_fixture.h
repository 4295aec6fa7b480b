#pragma once
// The real start-up on the headless backend with the built data linked in,
// driven frame by frame with scripted keys. Each test starts at the splash of
// a fresh installation (windowed: the screen question answers no).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/input.h"
#include "app/platform/headless/headless.h"
#include "app/platform/headless/scripted_input.h"
#include "app/resources.h"
#include "app/system_data.h"
#include "app/system_images.h"
#include "app/transition.h"
#include "scenario/game_fixture.h"
#include "scenes/game_start_scenes.h"
#include "scenes/main_menu.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/play_state.h"

namespace key {
constexpr int kEsc = 1, kEnter = 28, kLShift = 42, kZ = 44, kX = 45, kUp = 200, kLeft = 203,
              kRight = 205, kDown = 208;
}

class MenuTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        // Loaded once from the empty folder, the tables hold no handle of an
        // earlier test that could name a picture of this one.
        LoadAllResources();
        plat::SetDataFolder(ZELTAVO_TEST_DATA_DIR);
        plat::headless::ReleaseAllInput();
        input.Reset(true);
        pendingTransition = PendingTransition{};
        screenFade = ScreenFade{};
        quitRequested = false;
        lastMenuItem = 0;
        startChoices = StartChoices{};
        // A game an earlier test started would still run, and take a held
        // pause key for its own.
        gameInProgress = false;
        replayPlayback = false;
        menuSystem.overlayState = kOverlayNone;
        int status = 0;
        ASSERT_TRUE(StartUp(&status));
    }
    void TearDown() override {
        if (menuSystem.next != menuSystem.current) delete menuSystem.next;
        delete menuSystem.current;
        menuSystem.current = menuSystem.next = nullptr;
        ShutDown();
        input.Reset(true);
        plat::headless::ReleaseAllInput();
        HeadlessGame::TearDown();
    }

    // The draw log then holds the last frame only.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            plat::headless::ClearDrawLog();
            RunFrame();
            ++framesRun;
        }
    }
    long long framesRun = 0;
    // Held for one frame, released for the next.
    void Press(int scanCode) {
        plat::headless::SetKeyDown(scanCode, true);
        Frames(1);
        plat::headless::SetKeyDown(scanCode, false);
        Frames(1);
    }
    void PressEach(const std::vector<int>& scanCodes) {
        for (int code : scanCodes) Press(code);
    }
    // Makes `scene` current from the next frame on, over the menu background.
    void Open(C_BaseScene* scene) {
        menuSystem.ChangeScene(scene, -1, -1, -1.0, -1, 1);
        Frames(1);
    }

    template <class Scene>
    Scene* Current() const {
        return dynamic_cast<Scene*>(menuSystem.current);
    }
public:
    // What the last frame drew; texts are UTF-8.
    static bool Shows(const std::string& text) {
        const auto texts = plat::headless::DrawnTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static const plat::headless::DrawCall* FindText(const std::string& text) {
        for (const auto& call : plat::headless::DrawLog())
            if (call.op == "text" && call.text == text) return &call;
        return nullptr;
    }
    // The main menu's icons drawn in the last frame.
    static std::vector<plat::headless::DrawCall> MenuIcons() {
        std::vector<plat::headless::DrawCall> icons;
        for (const auto& call : plat::headless::DrawLog())
            for (int cell = 0; cell < 11; ++cell)
                if (call.op == "rotated" && call.handle == GetSystemImageHandle(4, cell)) icons.push_back(call);
        return icons;
    }
    static std::vector<plat::headless::DrawCall> Calls(const std::string& op) {
        std::vector<plat::headless::DrawCall> calls;
        for (const auto& call : plat::headless::DrawLog())
            if (call.op == op) calls.push_back(call);
        return calls;
    }
};

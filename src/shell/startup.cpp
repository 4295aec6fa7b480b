#include <string>

#include "app/card_history.h"
#include "app/frame_pacing.h"
#include "app/game_texts.h"
#include "app/input.h"
#include "app/language.h"
#include "app/platform/archive.h"
#include "app/platform/dialogs.h"
#include "app/platform/system_locale.h"
#include "app/platform/draw.h"
#include "app/platform/text.h"
#include "app/platform/window.h"
#include "app/resources.h"
#include "app/sound.h"
#include "app/system_data.h"
#include "app/system_images.h"
#include "app/transition.h"
#include "bosses/boss_hooks.h"
#include "enemies/enemy_hooks.h"
#include "enemies/scenery/camera3d.h"
#include "game_main.h"
#include "practice_jumps.h"
#include "replay_viewer.h"
#include "replay_argument.h"
#include "scenes/boot_scenes.h"
#include "scenes/dialog_link.h"
#include "scenes/menu_system.h"
#include "world/card_practice.h"
#include "world/world_hooks.h"

#ifndef ZELTAVO_ARCHIVE_KEY
#define ZELTAVO_ARCHIVE_KEY "plumTreeQuietlyWaitsNow"
#endif

namespace {

SystemData record;
CardHistory history;

// The question, with what No and Cancel do, and the buttons in the player's words.
plat::Answer AskScreenMode() {
    const std::string question = std::string(Tx(kTxScreenQuestion)) + "\n" + Tx(kTxScreenAnswers);
    return plat::AskYesNoCancel(Tx(kTxScreenCaption), question.c_str(),
                                {Tx(kTxScreenYes), Tx(kTxScreenNo), Tx(kTxScreenCancel)});
}

// Loads everything once, in the order later loads rely on.
void LoadResources() {
    LoadAllResources();
    ResetSound();
    input.Reset(false);
    ResetCamera3D();
    // Our pad never reports keyboard keys, so there is no keyboard-to-pad
    // mapping to remove.
}

}  // namespace

bool StartUp(int* status) {
    plat::SetWindowIcon(101);
    plat::SetWindowTitle(SJ("ZeltavoMirabreth - ver Trial 1.00"));
    plat::SetGraphMode(800, 600, 32, 60);
    plat::SetLogFileEnabled(false);

    FillDefaultSystemData(record);
    // A first run speaks the system's language.
    if (!LoadSystemData(record)) FillDefaultSystemData(record, LanguageOfLocale(plat::SystemLocaleName()));
    systemData = &record;
    ResetFramePacing(frameRateMeter, systemData);
    cardHistorySavable = LoadCardHistory(history);
    cardHistory = &history;

    switch (record.screenMode) {
        case 0:
            plat::SetWindowed(false);
            windowMode = 0;
            break;
        case 1:
            plat::SetWindowed(true);
            windowMode = 1;
            break;
        case 2:
            switch (AskScreenMode()) {
                case plat::Answer::kYes:
                    plat::SetWindowed(false);
                    windowMode = 0;
                    break;
                case plat::Answer::kNo:
                    plat::SetWindowed(true);
                    windowMode = 1;
                    break;
                case plat::Answer::kCancel:
                    *status = 0;
                    return false;
            }
            break;
        default:
            break;  // the platform's default (full screen) stays
    }

    if (!StartPlatform()) {
        *status = -1;
        return false;
    }
    plat::MakeFolder("Save");
    plat::MakeFolder("Replay");
    StartGameSystems(record);
    EnableReplayViewer(true);
    return true;
}

bool StartPlatform() {
    if (plat::Init() != 0) return false;
    plat::SetDrawTarget(plat::kBackBuffer);
    plat::SetBilinearFiltering(true);
    plat::SetArchiveExtension("qkrn");
    plat::SetArchiveKey(ZELTAVO_ARCHIVE_KEY);
    return true;
}

void StartGameSystems(SystemData& settings) {
    InstallWorldHooks();
    InstallDialogLink();
    InstallPracticeLink();
    InstallEnemyHooks();
    InstallBossHooks();
    menuSystem.systemData = &settings;
    menuSystem.Initialize();
    // The splash's first frame is on the screen while everything else loads.
    LoadSplashImage();
    C_WeakUp::DrawFirstLook();
    plat::Flip();
    plat::ClearScreen();
    LoadResources();
}

void ShutDown() {
    SaveSystemData(record);
    SaveChangedCardHistory();
    plat::End();
}

int GameMain(const std::string& replayFile) {
    int status = 0;
    if (!StartUp(&status)) {
        // Nothing was started, so nothing is saved: the settings are not, and
        // the key file is not written back either.
        input.ForgetFile();
        return status;
    }
    if (!replayFile.empty()) PlayReplayArgument(replayFile);
    while (plat::ProcessMessages() == 0 && !quitRequested) RunFrame();
    ShutDown();
    return 0;
}

#include "option_scenes.h"

#include <algorithm>

#include "app/platform/input.h"
#include "app/platform/text.h"
#include "app/platform/window.h"
#include "app/resources.h"
#include "app/sound.h"
#include "app/system_data.h"
#include "app/text_format.h"
#include "app/window_mode.h"
#include "help_line.h"
#include "main_menu.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "name_scenes.h"
#include "typewriter.h"

namespace {

constexpr int kVolumeStep = 25;
constexpr int kMaxVolume = 250;

// A value a damaged settings file put out of range starts again from the
// nearest end, so that one press brings it back.
bool StepSetting(int min, int max, int& value, int step = 1) {
    int stepped = std::clamp(value, min, max);
    if (!MoveWithLeftRight(min, max, stepped, step)) return false;
    value = stepped;
    return true;
}

// The platform drops its pictures when the window mode changes.
void ApplyPendingScreenMode() {
    const int mode = systemData->screenMode;
    if ((mode != 0 && mode != 1) || mode == windowMode) return;
    plat::SetWindowed(mode == 1);
    windowMode = mode;
    ReloadResourcesAfterModeChange();
}

void DrawVolume(int y, int volume) {
    DrawMenuText(320, y, FormatText("%d", volume / kVolumeStep).c_str(), kFont26);
    for (int k = 0; k < 10; ++k) {
        const int x = 370 + 30 * k;
        if (kVolumeStep * k < volume)
            DrawWhiteBox(x, y + 5, x + 20, y + 25, true);
        else
            DrawWhiteBox(x + 5, y + 10, x + 15, y + 20, true);
    }
}

struct Span {
    int x1, x2;
};

// The box around the chosen word; none for a value out of range.
void DrawChoiceBox(int y, int value, const Span* spans, int count) {
    if (value < 0 || value >= count) return;
    DrawWhiteBox(spans[value].x1, y - 2, spans[value].x2, y + 31, false);
}

// Actions 4..11 are assigned on rows 0..7.
Action ActionOfRow(int row) { return static_cast<Action>(static_cast<int>(Action::shotForward) + row); }

}  // namespace

C_Option::~C_Option() { SaveSystemData(*systemData); }

void C_Option::Update() {
    if (MoveWithUpDown(0, 5, cursor)) counter = 0;
    ChangeSetting();
    if ((cursor == 4 || cursor == 5) && Pressed(Action::decide)) {
        C_BaseScene* next = cursor == 4 ? static_cast<C_BaseScene*>(new C_OptionConfig(changer))
                                        : new C_NameEntry(changer);
        changer->ChangeScene(next, -1, -1, -1.0, -1, 1);
        ApplyPendingScreenMode();
    }
    if (input.counts[Action::back] != 0) {
        ReturnToMenu(changer, -1.0);
        ApplyPendingScreenMode();
    }
    counter = std::min(counter + 1, 99);
}

void C_Option::ChangeSetting() {
    switch (cursor) {
        case 0:
            if (StepSetting(0, kMaxVolume, systemData->musicVolume, kVolumeStep)) ApplyVolumes();
            break;
        case 1:
            if (StepSetting(0, kMaxVolume, systemData->effectVolume, kVolumeStep)) ApplyVolumes();
            break;
        case 2:
            StepSetting(0, 2, systemData->screenMode);
            break;
        case 3:
            StepSetting(0, 1, systemData->showFrameRate);
            break;
        default:
            break;
    }
}

void C_Option::Draw() {
    DrawHeading(SJ("■構成"));
    static const char* const kLabels[6] = {SJ("音楽音量"),       SJ("効果音音量"),   SJ("画面設定"),
                                           SJ("フレームレート"), SJ("操作割り当て"), SJ("名前変更")};
    for (int row = 0; row < 6; ++row) DrawMenuText(100, 150 + 50 * row, kLabels[row], kFont26);

    DrawVolume(150, systemData->musicVolume);
    DrawVolume(200, systemData->effectVolume);
    DrawMenuText(320, 250, SJ("全画面　　窓　　起動時選択"), kFont26);
    static const Span kModeSpans[3] = {{318, 400}, {448, 478}, {522, 662}};
    DrawChoiceBox(250, systemData->screenMode, kModeSpans, 3);
    DrawMenuText(320, 300, SJ("表示　　非表示"), kFont26);
    // Shown is 1, the first word.
    static const Span kRateSpans[2] = {{420, 505}, {318, 376}};
    DrawChoiceBox(300, systemData->showFrameRate, kRateSpans, 2);

    DrawWhiteLine(50, 180 + 50 * cursor, 750, 180 + 50 * cursor);

    static const char* const kDescriptions[6][2] = {
        {SJ("音楽の音量を設定します。"), ""},
        {SJ("効果音の音量を設定します。"), ""},
        {SJ("画面表示の設定を行います。"), ""},
        {SJ("フレームレートの表示を切り替えます。"), ""},
        {SJ("操作方法の割り当てを行います。"), ""},
        {SJ("あなたの名前を変更します。"), SJ("ランキングやリプレイ保存時に使われます。")},
    };
    DrawTypewriterLines(100, 500, kDescriptions[cursor], 2, counter);

    if (cursor <= 3)
        DrawHelpLine(SJ("↑↓：項目選択　←→：設定変更"), nullptr, SJ("戻る"));
    else
        DrawHelpLine(SJ("↑↓：項目選択"), SJ("設定"), SJ("戻る"));
}

void C_OptionConfig::Update() {
    if (MoveWithUpDown(0, 10, cursor)) counter = 0;
    // The decide still held from the options would overwrite row 0 at once.
    if (heldSinceOpening_) heldSinceOpening_ = plat::IsAnyInputDown();
    if (cursor <= 7 && !heldSinceOpening_) {
        input.AssignButton(ActionOfRow(cursor));
        input.AssignKey(ActionOfRow(cursor));
    } else if (cursor == 8) {
        if (Pressed(Action::left)) input.config.slowType = 0;
        if (Pressed(Action::right)) input.config.slowType = 1;
    } else if (cursor == 9 && Pressed(Action::decide)) {
        input.Reset(true);
    } else if (cursor == 10 && Pressed(Action::decide)) {
        changer->ChangeScene(new C_Option(changer), -1, -1, -1.0, -1, 1);
    }
    counter = std::min(counter + 1, 99);
}

void C_OptionConfig::Draw() {
    DrawHeading(SJ("■操作設定"));
    static const char* const kLabels[11] = {
        SJ("死蝶　前方"), SJ("死蝶　後方"), SJ("死霊解放"),   SJ("属性切替"),
        SJ("低速移動"),   SJ("一時停止"),   SJ("決定"),       SJ("戻る"),
        SJ("低速タイプ"), SJ("設定初期化"), SJ("設定完了"),
    };
    auto rowY = [](int row) { return row <= 8 ? 110 + 30 * row : row == 9 ? 410 : 440; };
    for (int row = 0; row < 11; ++row) DrawMenuText(100, rowY(row), kLabels[row], kFont18);

    for (int row = 0; row < 8; ++row) {
        const int action = static_cast<int>(ActionOfRow(row));
        const std::string binding = FormatText(SJ("Pad : %s ・ KeyBoard : %s"),
                                               ButtonName(input.config.button[action] - 3),
                                               KeyName(input.config.key[action]));
        DrawMenuText(350, rowY(row), binding.c_str(), kFont18);
    }
    DrawMenuText(350, rowY(8),
                 input.config.slowType == 0 ? SJ("押している間だけ低速になる") : SJ("押すたびに低速⇔高速を切替える"),
                 kFont18);

    DrawWhiteLine(90, rowY(cursor) + 20, 650, rowY(cursor) + 20);

    const char* description = cursor <= 7   ? SJ("入力の割り当てを行います。")
                              : cursor == 8 ? SJ("低速移動のタイプを変更します。")
                              : cursor == 9 ? SJ("初期状態に戻します。")
                                            : SJ("割り当てを完了します。");
    DrawTypewriterString(400, 500, description, counter);

    if (cursor <= 7)
        DrawHelpLine(SJ("↑↓：選択　各キー：割り当て"), nullptr, nullptr);
    else if (cursor == 8)
        DrawHelpLine(SJ("↑↓：選択　←→：設定"), nullptr, nullptr);
    else
        DrawHelpLine(SJ("↑↓：選択"), cursor == 9 ? SJ("初期化") : SJ("完了"), nullptr);
}

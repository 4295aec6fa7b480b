/*
 * Holds two scenes: the general options and the assignment of buttons and keys. In the first, the
 * cursor's row decides which field of the shared system data left and right step; volumes and
 * language act at once, while a new screen mode waits until the scene is left. Drawing reads the
 * same fields back and boxes the chosen word, measuring words where no fixed boxes exist. The
 * second scene works directly on the live input configuration and returns to the first from its
 * last row.
 */
#include "option_scenes.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/game_texts.h"
#include "app/platform/font.h"
#include "app/platform/input.h"
#include "app/platform/text.h"
#include "app/sound.h"
#include "app/system_data.h"
#include "app/system_images.h"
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
// Together with the step this gives levels 0 to 10, matching the ten squares DrawVolume draws.
constexpr int kMaxVolume = 250;
constexpr int kRows = 7;  // the last chooses the language

// A value a damaged settings file put out of range starts again from the
// nearest end, so that one press brings it back.
bool StepSetting(int min, int max, int& value, int step = 1) {
    // The clamped value is a copy, so merely resting on a row changes nothing: a stored 900 with a
    // maximum of 250 is stepped from 250, but stays 900 until an arrow moves it.
    int stepped = std::clamp(value, min, max);
    if (!MoveWithLeftRight(min, max, stepped, step)) return false;
    value = stepped;
    return true;
}

// The screen setting takes effect as the options are left.
void ApplyPendingScreenMode() {
    const int mode = systemData->screenMode;
    // Only 0 and 1 switch the window here. The 2 that the row also offers, a value out of range
    // and the mode already in use all leave the window alone.
    if ((mode != 0 && mode != 1) || mode == windowMode) return;
    SwitchWindowMode(mode);
}

void DrawVolume(int y, int volume) {
    DrawMenuText(320, y, FormatText("%d", volume / kVolumeStep).c_str(), kFont26);
    for (int k = 0; k < 10; ++k) {
        const int x = 370 + 30 * k;
        // A volume of 75 reads 3 and fills squares 0, 1 and 2 at full size, since 0, 25 and 50 lie
        // below it; the other seven are drawn small.
        if (kVolumeStep * k < volume)
            DrawWhiteBox(x, y + 5, x + 20, y + 25, true);
        else
            DrawWhiteBox(x + 5, y + 10, x + 15, y + 20, true);
    }
}

// Left and right edges of a choice box, in screen pixels.
struct Span {
    int x1, x2;
};

// The box around the chosen word; none for a value out of range.
void DrawChoiceBox(int y, int value, const Span* spans, int count) {
    if (value < 0 || value >= count) return;
    DrawWhiteBox(spans[value].x1, y - 2, spans[value].x2, y + 31, false);
}

// Where the choices of a row drawn from `x` lie, as the font measures them;
// choices are parted by a full-width space or two spaces or more, so one may
// hold words ("Full screen").
std::vector<Span> WordSpans(int x, const char* row, FontIndex font) {
    const std::string_view text(row);
    const int handle = fonts[font].handle;
    // Measures the row from its beginning up to a byte offset, so the result is directly the
    // offset from x, with all earlier words and gaps included.
    auto widthTo = [&](size_t bytes) { return plat::GetTextWidth(row, static_cast<int>(bytes), handle); };
    // The two bytes 81 40 are the full-width space in CP932. A single ordinary space does not
    // match, which is what keeps the words of one choice together.
    auto partAt = [&](size_t i) { return text.substr(i, 2) == "  " || text.substr(i, 2) == "\x81\x40"; };
    std::vector<Span> spans;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || partAt(i))) i += text[i] == ' ' ? 1 : 2;
        // Separators at the end of the row must not produce an empty span.
        if (i == text.size()) break;
        // The scan from here advances by whole characters, so the second byte of one is never
        // taken for the start of a separator. "Full screen  Window" gives bytes 0 to 11 and 13 to
        // 19.
        const size_t start = i;
        while (i < text.size() && !partAt(i)) i += text::IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        // The box reaches 2 pixels left of the word and 4 pixels past it.
        spans.push_back({x + widthTo(start) - 2, x + widthTo(i) + 4});
    }
    return spans;
}

// The pictures with text are the language's own, so they load again.
void ChangeLanguage() {
    // Anything other than 1 counts as 0. The local int is needed because StepSetting takes an int
    // reference, while the setting is stored as one byte.
    int language = systemData->language == 1 ? 1 : 0;
    if (!StepSetting(0, kLanguageCount - 1, language)) return;
    // Stored before the reload, which has to find the new language in place; without a step the
    // function has already returned, so pictures are not loaded again every frame.
    systemData->language = static_cast<std::uint8_t>(language);
    LoadSystemImages();
}

// Actions 4..11 are assigned on rows 0..7.
Action ActionOfRow(int row) { return static_cast<Action>(static_cast<int>(Action::shotForward) + row); }

}  // namespace

// The scene is deleted whichever way it is left, so one save here covers the submenus and the main
// menu, and stepping a value does not write the settings each time.
C_Option::~C_Option() { SaveSystemData(*systemData); }

void C_Option::Update() {
    // A new row starts its description from the first letter again.
    if (MoveWithUpDown(0, kRows - 1, cursor)) counter = 0;
    ChangeSetting();
    if ((cursor == 4 || cursor == 5) && Pressed(Action::decide)) {
        C_BaseScene* next = cursor == 4 ? static_cast<C_BaseScene*>(new C_OptionConfig(changer))
                                        : new C_NameEntry(changer);
        changer->ChangeScene(next, -1, -1, -1.0, -1, 1);
        ApplyPendingScreenMode();
    }
    // A held back counts too, not just a fresh press. Coming after the decide branch, its request
    // replaces that one when both happen in a frame.
    if (input.counts[Action::back] != 0) {
        ReturnToMenu(changer, -1.0);
        ApplyPendingScreenMode();
    }
    counter = std::min(counter + 1, 99);
}

void C_Option::ChangeSetting() {
    switch (cursor) {
        case 0:
            // Applied on each step, so the change is heard while the row is still selected.
            if (StepSetting(0, kMaxVolume, systemData->musicVolume, kVolumeStep)) ApplyVolumes();
            break;
        case 1:
            if (StepSetting(0, kMaxVolume, systemData->effectVolume, kVolumeStep)) ApplyVolumes();
            break;
        case 2:
            // The result is not needed, because the window follows only when
            // ApplyPendingScreenMode runs on leaving.
            StepSetting(0, 2, systemData->screenMode);
            break;
        case 3:
            StepSetting(0, 1, systemData->showFrameRate);
            break;
        case 6:
            ChangeLanguage();
            break;
        default:
            break;
    }
}

void C_Option::Draw() {
    DrawHeading(Tx(kTxHeadOptions));
    static constexpr TextId kLabels[kRows] = {kTxOptionMusic,    kTxOptionEffects, kTxOptionScreen,  kTxOptionFrameRate,
                                              kTxOptionControls, kTxOptionName,    kTxOptionLanguage};
    for (int row = 0; row < kRows; ++row) DrawMenuText(100, 150 + 50 * row, Tx(kLabels[row]), kFont26);

    DrawVolume(150, systemData->musicVolume);
    DrawVolume(200, systemData->effectVolume);
    // The Japanese rows keep the boxes drawn for their words; English words
    // are measured.
    const char* screenRow = Tx(kTxScreenChoices);
    DrawMenuText(320, 250, screenRow, kFont26);
    static const Span kModeSpans[3] = {{318, 400}, {448, 478}, {522, 662}};
    // Spans are indexed by the setting's value, so their order has to follow the values and not
    // merely the words on screen.
    const std::vector<Span> modeSpans =
        InEnglish() ? WordSpans(320, screenRow, kFont26) : std::vector<Span>(kModeSpans, kModeSpans + 3);
    DrawChoiceBox(250, systemData->screenMode, modeSpans.data(), static_cast<int>(modeSpans.size()));
    const char* rateRow = Tx(kTxFrameRateChoices);
    DrawMenuText(320, 300, rateRow, kFont26);
    // Shown is 1, the first word.
    static const Span kRateSpans[2] = {{420, 505}, {318, 376}};
    std::vector<Span> rateSpans(kRateSpans, kRateSpans + 2);
    if (InEnglish()) {
        rateSpans = WordSpans(320, rateRow, kFont26);
        // Measured spans come in reading order, but the first word stands for 1 and the second for
        // 0, so they are turned round to match the fixed table above.
        std::reverse(rateSpans.begin(), rateSpans.end());
    }
    DrawChoiceBox(300, systemData->showFrameRate, rateSpans.data(), static_cast<int>(rateSpans.size()));
    const char* languageRow = Tx(kTxLanguageChoices);
    DrawMenuText(320, 450, languageRow, kFont26);
    // Measured in both languages, as this row has no fixed boxes.
    const std::vector<Span> languageSpans = WordSpans(320, languageRow, kFont26);
    DrawChoiceBox(450, systemData->language, languageSpans.data(), static_cast<int>(languageSpans.size()));

    // The line lies 30 below the top of the row's text: 180 for row 0, 480 for row 6.
    DrawWhiteLine(50, 180 + 50 * cursor, 750, 180 + 50 * cursor);

    // kTextCount fills the second place of rows that have a single line.
    static constexpr TextId kDescriptions[kRows][2] = {
        {kTxAboutMusic, kTextCount},     {kTxAboutEffects, kTextCount}, {kTxAboutScreen, kTextCount},
        {kTxAboutFrameRate, kTextCount}, {kTxAboutControls, kTextCount}, {kTxAboutName, kTxAboutNameUse},
        {kTxAboutLanguage, kTxAboutLanguageOther},
    };
    DrawTypewriterLines(100, 500, TextsOf(kDescriptions[cursor]).data(), 2, counter);

    if (cursor <= 3 || cursor == 6)
        DrawHelpLine(Tx(kTxOptionsHelpChange), nullptr, Tx(kTxBack));
    else
        DrawHelpLine(Tx(kTxHelpItem), Tx(kTxOptionsEnter), Tx(kTxBack));
}

void C_OptionConfig::Update() {
    if (MoveWithUpDown(0, 10, cursor)) counter = 0;
    // The decide still held from the options would overwrite row 0 at once.
    if (heldSinceOpening_) heldSinceOpening_ = plat::IsAnyInputDown();
    if (cursor <= 7 && !heldSinceOpening_) {
        // Runs every frame the cursor rests on an assignable row; no decide is asked for first.
        input.AssignButton(ActionOfRow(cursor));
        input.AssignKey(ActionOfRow(cursor));
    } else if (cursor == 8) {
        // Left and right each name a fixed value here, so there is no wrapping: 0 acts while held,
        // 1 toggles.
        if (Pressed(Action::left)) input.config.slowType = 0;
        if (Pressed(Action::right)) input.config.slowType = 1;
    } else if (cursor == 9 && Pressed(Action::decide)) {
        input.Reset(true);
    } else if (cursor == 10 && Pressed(Action::decide)) {
        // This row is the scene's way out. Back does not leave, being itself one of the actions
        // assigned above.
        changer->ChangeScene(new C_Option(changer), -1, -1, -1.0, -1, 1);
    }
    counter = std::min(counter + 1, 99);
}

void C_OptionConfig::Draw() {
    DrawHeading(Tx(kTxHeadControls));
    // The first eight labels must keep the order in which ActionOfRow counts on from shotForward,
    // or a row would assign a different action from the one it names.
    static constexpr TextId kLabels[11] = {
        kTxActionShotForward, kTxActionShotBackward, kTxActionRelease, kTxActionSwitch,
        kTxActionSlow,        kTxActionPause,        kTxActionDecide,  kTxActionBack,
        kTxSlowType,          kTxResetControls,      kTxControlsDone,
    };
    // Rows 0 to 8 run from 110 to 350 in steps of 30; the two commands stand apart at 410 and 440.
    // Labels, bindings and the cursor line all take their height from here, so they move together.
    auto rowY = [](int row) { return row <= 8 ? 110 + 30 * row : row == 9 ? 410 : 440; };
    for (int row = 0; row < 11; ++row) DrawMenuText(100, rowY(row), Tx(kLabels[row]), kFont18);

    for (int row = 0; row < 8; ++row) {
        const int action = static_cast<int>(ActionOfRow(row));
        const std::string binding = FormatText(Tx(kTxBinding),
                                               ButtonName(input.config.button[action] - 3),
                                               KeyName(input.config.key[action]));
        DrawMenuText(350, rowY(row), binding.c_str(), kFont18);
    }
    DrawMenuText(350, rowY(8),
                 Tx(input.config.slowType == 0 ? kTxSlowWhileHeld : kTxSlowToggles),
                 kFont18);

    DrawWhiteLine(90, rowY(cursor) + 20, 650, rowY(cursor) + 20);

    // The eight assignable rows share one description; the last three have their own.
    const TextId description = cursor <= 7   ? kTxAboutAssign
                               : cursor == 8 ? kTxAboutSlowType
                               : cursor == 9 ? kTxAboutReset
                                             : kTxAboutDone;
    DrawTypewriterString(400, 500, Tx(description), counter);

    if (cursor <= 7)
        DrawHelpLine(Tx(kTxAssignHelp), nullptr, nullptr);
    else if (cursor == 8)
        DrawHelpLine(Tx(kTxSlowTypeHelp), nullptr, nullptr);
    else
        DrawHelpLine(Tx(kTxHelpSelect), Tx(cursor == 9 ? kTxResetLabel : kTxDoneLabel), nullptr);
}

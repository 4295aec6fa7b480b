/*
 * Draws one page of controls and illustrated rules, and leaves it on a fresh decide or back. The
 * page has two modes, fixed when it is built: opened from the menu, either press returns to the
 * stored item; opened before a game, decide requests that game and back builds a start scene
 * again. StartGameAfterTheRules chooses between the game and this page by howToPlaySeen, which the
 * constructor sets in the second mode.
 */
#include "how_to_play.h"

#include <string>

#include "app/game_texts.h"
#include "app/platform/image.h"
#include "app/system_data.h"
#include "game_start_scenes.h"
#include "help_line.h"
#include "main_menu.h"
#include "menu_draw.h"
#include "menu_input.h"

namespace {

struct Control {
    TextId label;
    Action action;
};

// Moving first, on the arrows and the d-pad, then the assigned actions in
// two columns, each with its button and key as the help lines name them.
void DrawControls() {
    static constexpr Control kControls[6] = {
        {kTxActionSlow, Action::slow},
        {kTxActionShotForward, Action::shotForward},
        {kTxActionShotBackward, Action::shotBackward},
        {kTxActionSwitch, Action::switchAttribute},
        {kTxActionRelease, Action::release},
        {kTxActionPause, Action::pause},
    };
    auto row = [](int i, const char* label, const std::string& keys) {
        // Rows 0 to 3 fill the left column and 4 to 6 the right; the remainder restarts the
        // height, so row 5 lands at x 420, y 125.
        const int x = i < 4 ? 60 : 420, y = 100 + 25 * (i % 4);
        DrawMenuText(x, y, label, kFont18);
        DrawMenuText(x + 170, y, keys.c_str(), kFont18);
    };
    row(0, Tx(kTxHowMove), Tx(kTxHowMoveKeys));
    // Movement holds row 0, so each table entry is drawn one row further on.
    for (int i = 0; i < 6; ++i) row(i + 1, Tx(kControls[i].label), BindingName(kControls[i].action));
}

}  // namespace

C_HowToPlay* C_HowToPlay::FromMenu(ISceneChanger* changer, int item) {
    return new C_HowToPlay(changer, false, item, 0, 0);
}

C_HowToPlay* C_HowToPlay::BeforeGame(ISceneChanger* changer, int kind, int stage) {
    return new C_HowToPlay(changer, true, 0, kind, stage);
}

C_HowToPlay::C_HowToPlay(ISceneChanger* changer, bool beforeGame, int item, int kind, int stage)
    : C_BaseScene(changer), beforeGame_(beforeGame), menuItem_(item), kind_(kind), stage_(stage) {
    // Seen once it shows: leaving it before the game does not bring it back.
    if (beforeGame_) systemData->howToPlaySeen = 1;
    plat::LoadDividedImage("data\\img\\System\\HowToPlay.png", kPictures, 1, kPictures, 150, 96, pictures_);
}

C_HowToPlay::~C_HowToPlay() {
    // Handles that are zero or negative are passed over, so only pictures that hold a handle are
    // deleted.
    for (int handle : pictures_)
        if (handle > 0) plat::DeleteHandle(handle);
}

void C_HowToPlay::Update() {
    const bool decide = Pressed(Action::decide), back = Pressed(Action::back);
    if (!decide && !back) return;
    // Decide is tested first, so it wins when both are pressed in one frame.
    if (beforeGame_ && decide) {
        changer->RequestGameStart(kind_, stage_, -1);
    } else if (beforeGame_) {
        // Kind 1 came from the practice scene, the other kinds go to C_Game; the cast gives both
        // branches one pointer type.
        C_BaseScene* start = kind_ == 1 ? static_cast<C_BaseScene*>(new C_Practice(changer)) : new C_Game(changer);
        changer->ChangeScene(start, -1, -1, -1.0, -1, 1);
    } else {
        changer->ChangeScene(new C_Menu(changer, menuItem_), 400, 300, -1.0, -1, 1);
    }
}

void C_HowToPlay::Draw() {
    DrawHeading(Tx(kTxHeadHowToPlay));
    DrawControls();
    static constexpr TextId kRules[kPictures][3] = {
        {kTxHowColours0, kTxHowColours1, kTxHowColours2},
        {kTxHowGauge0, kTxHowGauge1, kTxHowGauge2},
        {kTxHowSpring0, kTxHowSpring1, kTxHowSpring2},
    };
    for (int k = 0; k < kPictures; ++k) {
        // Pictures are 96 high and 110 apart, so the third starts at y 440.
        const int y = 220 + 110 * k;
        plat::DrawImage(50, y, pictures_[k], true);
        for (int line = 0; line < 3; ++line) DrawMenuText(215, y + 14 + 26 * line, Tx(kRules[k][line]), kFont18);
    }
    DrawHelpLine(nullptr, Tx(beforeGame_ ? kTxStart : kTxDecide), Tx(kTxBack));
}

void StartGameAfterTheRules(ISceneChanger* changer, int kind, int stage) {
    if (systemData->howToPlaySeen != 0)
        changer->RequestGameStart(kind, stage, -1);
    else
        changer->ChangeScene(C_HowToPlay::BeforeGame(changer, kind, stage), -1, -1, -1.0, -1, 1);
}

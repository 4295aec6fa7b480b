/*
 * Runs the main menu: a table of nine items gives each its icon, its place and its neighbours, and
 * the cursor is an index into it. Each frame the arrows move the cursor along those links, then
 * decide, back and the rules key turn into scene requests. A shared frame counter, restarted by
 * each move, times the heading and the typed description. The item last decided on is kept outside
 * the scene, so that a new menu can open there.
 */
#include "main_menu.h"

#include <algorithm>
#include <string>

#include "app/game_texts.h"
#include "app/platform/image.h"
#include "app/system_data.h"
#include "app/system_images.h"
#include "app/transition.h"
#include "boot_scenes.h"
#include "easing.h"
#include "game_start_scenes.h"
#include "help_line.h"
#include "how_to_play.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "option_scenes.h"
#include "record_scenes.h"
#include "replay_scenes.h"
#include "typewriter.h"

int lastMenuItem = 0;

namespace {

constexpr int kNone = -1;

struct MenuItem {
    int iconCell;
    int x, y;                    // centre of the icon
    // The order must match the arrows array in MoveOnDiamond, which uses the same index for both.
    int to[4];                   // the item up, left, right and down lead to
};

// The position in this table is the item number that the headings, the descriptions and Decide go
// by. Links need not be mutual: right from 3 reaches 4, but left from 4 reaches 1.
constexpr MenuItem kItems[9] = {
    {0, 400, 228, {kNone, 1, 2, 4}},
    {9, 338, 264, {0, 3, 4, 6}},
    {9, 462, 264, {0, 4, 5, 7}},
    {3, 276, 300, {1, kNone, 4, 6}},
    {4, 400, 300, {0, 1, 2, 8}},
    {5, 524, 300, {2, 4, kNone, 7}},
    {6, 338, 336, {1, 3, 4, 8}},
    {7, 462, 336, {2, 4, 5, 8}},
    {8, 400, 372, {4, 6, 7, kNone}},
};

const char* Heading(int item) {
    static constexpr TextId kHeadings[9] = {
        kTxHeadPractice, kTxHeadLocked,  kTxHeadLocked,       kTxHeadReplay, kTxHeadGame,
        kTxHeadOptions,  kTxHeadRecords, kTxHeadAchievements, kTxHeadQuit,
    };
    return Tx(kHeadings[item]);
}

const char* Description(int item) {
    static constexpr TextId kDescriptions[9] = {
        kTxMenuPractice, kTxMenuTrialOnly, kTxMenuTrialOnly,    kTxMenuReplay, kTxMenuGame,
        kTxMenuOptions,  kTxMenuRecords,   kTxMenuAchievements, kTxMenuQuit,
    };
    return Tx(kDescriptions[item]);
}

// The purple-wing mode opens for those who hold the pause action while
// starting the main game with achievements 0..27 earned.
bool PurpleWingUnlocked() {
    const auto* first = systemData->achievements;
    // The end is exclusive, so 28 entries are checked, 0 to 27. The pause test accepts a held key,
    // not just a fresh press.
    return std::all_of(first, first + 28, [](std::uint8_t earned) { return earned != 0; }) &&
           input.counts[Action::pause] != 0;
}

}  // namespace

// The item is used as a table index without a check, so it has to be 0 to 8.
C_Menu::C_Menu(ISceneChanger* changer, int item) : C_BaseScene(changer) { cursor = item; }

void C_Menu::Update() {
    // Moving comes first, so a decide in the same frame acts on the item just reached.
    MoveOnDiamond();
    if (Pressed(Action::decide)) Decide();
    if (Pressed(Action::back)) changer->ChangeScene(new C_Title(changer), 400, 300, 1.0, 255, 1);
    // The rules page has a key of its own, so the nine items keep their places.
    if (Pressed(Action::switchAttribute) && !Pressed(Action::decide) && !Pressed(Action::back))
        changer->ChangeScene(C_HowToPlay::FromMenu(changer, cursor), 600, 450, -1.0, -1, 1);
    // The cap keeps the counter from growing while the menu stands idle.
    counter = std::min(counter + 1, 99);
}

void C_Menu::MoveOnDiamond() {
    const Action arrows[4] = {Action::up, Action::left, Action::right, Action::down};
    for (int a = 0; a < 4; ++a) {
        // The target is looked up from the cursor as it now stands, so two arrows pressed in one
        // frame chain: up and left from 4 go to 0 and then to 1.
        const int target = kItems[cursor].to[a];
        if (!Pressed(arrows[a]) || target == kNone) continue;
        cursor = target;
        counter = 0;
    }
}

void C_Menu::Decide() {
    // Stored before the scene changes, because this scene is deleted at the switch and
    // ReturnToMenu needs the item afterwards.
    lastMenuItem = cursor;
    switch (cursor) {
        case 0:
            changer->ChangeScene(new C_Practice(changer), 400, 450, -1.0, -1, 1);
            break;
        case 3:
            changer->ChangeScene(new C_Replay(changer, kReplayBrowse), 600, 300, -1.0, -1, 1);
            break;
        case 4:
            if (PurpleWingUnlocked())
                changer->ChangeScene(new C_SiyokuGame(changer), 400, 300, 1.0, -1, 1);
            else
                changer->ChangeScene(new C_Game(changer), 400, 300, 1.0, -1, 1);
            break;
        case 5:
            changer->ChangeScene(new C_Option(changer), 200, 300, -1.0, -1, 1);
            break;
        case 6:
            changer->ChangeScene(new C_History(changer), 600, 150, -1.0, -1, 1);
            break;
        case 7:
            changer->ChangeScene(new C_Archive(changer), 200, 150, -1.0, -1, 1);
            break;
        case 8:
            // The background eases to alpha 0 behind the substitute scene while the quit
            // transition is pending.
            changer->ChangeScene(new C_Dummy(changer), 400, 150, -1.0, 0, 1);
            ScheduleTransition(kTransitionQuit, 60, 1, -1);
            break;
        default:
            break;  // 1 and 2 belong to modes this edition does not have
    }
}

void C_Menu::Draw() {
    for (int i = 0; i < 9; ++i) {
        const MenuItem& item = kItems[i];
        plat::DrawRotated(item.x, item.y, i == cursor ? 1.5 : 1.0, 0.0,
                          GetSystemImageHandle(4, item.iconCell), true);
    }
    // The heading slides in from the right within 30 frames.
    const int x = 850 - static_cast<int>(800 * EaseOut5(std::min(counter, 60) / 30.0));
    DrawMenuText(x, 50, Heading(cursor), kFont26);
    DrawTypewriterString(100, 100, Description(cursor), counter);
    // The joined text needs a named string, since DrawHelpLine gets only a pointer into it.
    const std::string base = Tx(kTxMenuHelp) + HelpPart(Action::switchAttribute, Tx(kTxMenuHowToPlay));
    DrawHelpLine(base.c_str(), Tx(kTxDecide), Tx(kTxBack));
}

void ReturnToMenu(ISceneChanger* changer, double scale) {
    // The alpha argument of -1 leaves the background's alpha as it is.
    changer->ChangeScene(new C_Menu(changer, lastMenuItem), 400, 300, scale, -1, 1);
}

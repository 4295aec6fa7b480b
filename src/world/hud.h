#pragma once
// The score frame around the play field and the head-up display on its side
// panels: scores, counters, lives, the release gauge, the portraits, the boss
// timer and the life bar of the enemy hit last.
#include <array>

#include "obj_base.h"

enum HudElement : int {
    kHudFrame,
    kHudPortraits,
    kHudTopLine,
    kHudCounters,
    kHudGauge,
    kHudLifeBar,
    kHudBossTimer,
    kHudElements
};

// Which elements are drawn.
extern std::array<bool, kHudElements> hudShow;
extern int hudCycle;          // 0..8, one step per frame drawn
extern double gaugeAngle;     // degrees the release gauge has turned
extern int shownAttribute;    // the player's attribute as last seen other than none
// The enemy that took damage most recently, set by its manager (its life is
// asked through worldHooks.targetLife); null at a start.
extern C_ObjBase* lastHitEnemy;
extern int lifeBarAlpha;  // the bar of a dead enemy fades out

enum PortraitMode : int { kPortraitNone, kPortraitPlayer, kPortraitCutIn };

// The portrait on the right panel, cross-fading from the previous picture.
struct PortraitPanel {
    int mode = kPortraitPlayer;
    int row = 0;  // system image row, 0 for none
    int previousRow = 0;
    int colour = 0;
    int previousColour = 0;
    int fade = 0;  // 0..255, the new picture's opacity
};
extern PortraitPanel portraitPanel;

constexpr int kPlayerPortraitRow = 58;

// The current picture becomes the previous one and `row` in `colour` fades in.
void ShowPortrait(int mode, int row, int colour);
// Back to the player's portrait in its attribute (the one it is switching
// to while a switch runs).
void ShowPlayerPortrait();

struct ReplayHeader;

// Flags 0..5 on and 6 off, the player's portrait; at a start of a game also
// forgets the last enemy hit.
void ResetHud();
// The player began switching its attribute: its portrait cross-fades.
void NotifyAttributeSwitch();

// The frame and the portraits, under the play field.
void DrawHudBack();
// The top line, counters, gauge, life bar and boss timer, over the field.
void DrawHud();
// The results of the game, for the result dialog.
void DrawResultsTable();
// A replay's stage rows from y = 300, without the totals, for its details.
void DrawReplayStageRows(const ReplayHeader& replay);

// Brightness of the gauge segment covering gauge points start..start+29.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
Rgb GaugeSegmentColour(int segmentStart, int gauge, int attribute, int cycle);
// Colour of layer `layer` (0..20) of the enemy life bar.
Rgb LifeBarColour(int layer);

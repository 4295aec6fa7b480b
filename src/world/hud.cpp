/*
 * Draws the score frame, portraits, score line, counters and boss timer from global play state, in
 * two passes. DrawHudBack draws the frame and portraits, and DrawHud the rest, each element behind
 * its hudShow flag. ShowPortrait and its callers just change portraitPanel; the cross-fade itself
 * moves on when DrawPortraits runs, so it is timed in drawn frames. Both passes set brightness and
 * blend mode before drawing and put back full opacity at the end, because the drawing state is
 * shared.
 */
#include "hud.h"

#include <algorithm>
#include <cstdint>

#include "app/fonts.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "app/platform/image.h"
#include "app/game_texts.h"
#include "app/platform/text.h"
#include "app/system_data.h"
#include "app/system_images.h"
#include "app/text_format.h"
#include "hud_parts.h"
#include "play_names.h"
#include "play_state.h"
#include "player.h"
#include "stage_record.h"

std::array<bool, kHudElements> hudShow{};
int hudCycle = 0;
double gaugeAngle = 0;
int shownAttribute = 0;
C_ObjBase* lastHitEnemy = nullptr;
int lifeBarAlpha = 0;
PortraitPanel portraitPanel;

namespace {

constexpr int kFrameRow = 10;
constexpr int kLifeIconRow = 12;
constexpr int kSeparatorRow = 13;
constexpr int kCounterIconRow = 14;
constexpr int kPortraitX = 550, kPortraitY = 100;
// 255 is 15 steps of 17. The first draw after ShowPortrait has fade 0, so the new picture is fully
// opaque on the sixteenth.
constexpr int kPortraitFadeStep = 17;

plat::Color White() { return plat::GetColor(255, 255, 255); }

void DrawRightAligned(int right, int y, const std::string& text, int font) {
    const int width = plat::GetTextWidth(text.c_str(), static_cast<int>(text.size()), font);
    plat::DrawText(right - width, y, text.c_str(), White(), font);
}

// The stored best is kept in two halves: high 1 and low 5 give 4294967301. Taking the larger of it
// and the running total lets the shown high score climb with the player once it is beaten. With no
// system data or a difficulty outside the tables, the running total is shown.
std::int64_t HighScore() {
    std::int64_t best = 0;
    if (systemData && difficulty >= 0 && difficulty < kScoreTables) {
        const ScoreEntry& top = systemData->scores[difficulty][0];
        best = (std::int64_t{top.scoreHigh} << 32) | top.scoreLow;
    }
    return std::max(best, TotalScore());
}

// The new picture is drawn at `fade` and the old one over it at the rest, for example 51 and 204.
// A row of 0 returns before the fade moves.
void DrawPortraits() {
    PortraitPanel& p = portraitPanel;
    if (p.mode != kPortraitPlayer && p.mode != kPortraitCutIn) return;
    if (p.row == 0) return;
    plat::SetBlendMode(plat::kBlendAlpha, p.fade);
    plat::DrawImage(kPortraitX, kPortraitY, GetSystemImageHandle(p.row, p.colour), true);
    if (p.fade >= 255) return;
    if (p.previousRow != 0) {
        plat::SetBlendMode(plat::kBlendAlpha, 255 - p.fade);
        plat::DrawImage(kPortraitX, kPortraitY, GetSystemImageHandle(p.previousRow, p.previousColour), true);
    }
    p.fade = std::min(p.fade + kPortraitFadeStep, 255);
}

void DrawTopLine() {
    const int font = fonts[kFont18].handle;
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    plat::DrawText(190, 0, Tx(kTxHudHighScore), White(), font);
    DrawRightAligned(400, 0, FormatThousands(HighScore()), font);
    plat::DrawText(432, 0, Tx(kTxHudScore), White(), font);
    DrawRightAligned(605, 0, FormatThousands(TotalScore()), font);
    plat::DrawFormatText(0, 0, White(), font, Tx(kTxHudHeader), HeaderDifficultyName(difficulty, stageIndex));
}

void DrawCounters() {
    const int font = fonts[kFont12].handle;
    const int separator = GetSystemImageHandle(kSeparatorRow, 0);
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    plat::DrawImage(15, 190, separator, true);
    static constexpr TextId kLabels[] = {kTxHudAbsorbed, kTxHudSakura, kTxHudDestroyed, kTxHudReleases,
                                         kTxHudSpringRate};
    // Labels, values and icon colours share the index k, so a new counter must take the same place
    // in both arrays and the loop bound must grow with them.
    const int values[] = {SumOverStages(&StageRecord::absorbed), SumOverStages(&StageRecord::sakura),
                          SumOverStages(&StageRecord::destroyed), SumOverStages(&StageRecord::releases),
                          SpringRate()};
    for (int k = 0; k < 5; ++k) {
        // Rows are 60 pixels apart: k = 2 puts the icon at 326, the text at 340 and the separator
        // at 370.
        plat::DrawImage(16, 206 + 60 * k, GetSystemImageHandle(kCounterIconRow, k), true);
        plat::DrawFormatText(50, 220 + 60 * k, White(), font, Tx(kLabels[k]), FormatThousands(values[k]).c_str());
        plat::DrawImage(15, 250 + 60 * k, separator, true);
    }
    plat::DrawRotated(30, 521, 0.75, 0, GetSystemImageHandle(kLifeIconRow, shownAttribute), true);
    if (lives == kUnlimitedLives)
        plat::DrawText(50, 520, Tx(kTxHudLivesUnlimited), White(), font);
    else
        // The last miss takes lives to -1 while the game over runs.
        plat::DrawFormatText(50, 520, White(), font, Tx(kTxHudLives), std::max(lives, 0));
}

void DrawBossTimer() {
    const int font = fonts[kFont18].handle;
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    plat::DrawText(740, 30, Tx(kTxHudBossTime), White(), font);
    // Integer division drops the remainder: a timer of 119 shows 1, and 59 shows 0.
    plat::DrawText(690, 30, FormatThousands(bossTimer / 60).c_str(), White(), font);
}

// Mid-switch the player has no attribute to pick a colour by, so the one it is changing to is
// used.
int PlayerPortraitColour() { return player.Switching() ? player.targetAttribute : player.Attribute(); }

}  // namespace

// The old row and colour must be saved before they are overwritten. Called during a running fade,
// it drops the older picture, and the half-faded one restarts as the previous picture at full
// opacity.
void ShowPortrait(int mode, int row, int colour) {
    PortraitPanel& p = portraitPanel;
    p.mode = mode;
    p.previousRow = p.row;
    p.previousColour = p.colour;
    p.row = row;
    p.colour = colour;
    p.fade = 0;
}

void ShowPlayerPortrait() { ShowPortrait(kPortraitPlayer, kPlayerPortraitRow, PlayerPortraitColour()); }

// Also forgets the enemy hit last: after a continue or a new stage it is
// gone with the rest of the world.
void ResetHud() {
    hudShow.fill(true);
    hudShow[kHudBossTimer] = false;
    // Fades from whatever the panel held. In a fresh panel the previous row is 0, so the player's
    // picture fades in alone.
    ShowPlayerPortrait();
    lastHitEnemy = nullptr;
    lifeBarAlpha = 0;
}

void NotifyAttributeSwitch() {
    PortraitPanel& p = portraitPanel;
    // A cut-in keeps the panel while the player switches.
    if (p.mode != kPortraitPlayer) return;
    ShowPortrait(kPortraitPlayer, p.row, PlayerPortraitColour());
}

void DrawHudBack() {
    if (hudShow[kHudFrame]) {
        plat::SetBlendMode(plat::kBlendAlpha, 255);
        // Brightness set for earlier sprites stays in force, and would darken the frame.
        plat::SetBrightness(255, 255, 255);
        plat::DrawImage(0, 0, GetSystemImageHandle(kFrameRow, 0), true);
    }
    if (hudShow[kHudPortraits]) DrawPortraits();
    plat::SetBlendMode(plat::kBlendAlpha, 255);
}

void DrawHud() {
    // Keeps the last real attribute through a switch, so the life icon and the gauge don't lose
    // their colour. It has to run before they are drawn.
    if (player.Attribute() != kNoAttribute) shownAttribute = player.Attribute();
    plat::SetBrightness(255, 255, 255);
    if (hudShow[kHudTopLine]) DrawTopLine();
    if (hudShow[kHudCounters]) DrawCounters();
    if (hudShow[kHudGauge]) DrawReleaseGauge();
    if (hudShow[kHudLifeBar]) DrawLifeBar();
    if (hudShow[kHudBossTimer]) DrawBossTimer();
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    plat::SetBrightness(255, 255, 255);
    // Advances after the gauge has used it, and also while the gauge is hidden.
    hudCycle = (hudCycle + 1) % 9;
}

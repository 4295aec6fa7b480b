// Pattern 0: an invisible swoop of sparks, then the boss descends into view,
// becomes vulnerable, shows its name and takes over the portrait.
#include "enemies/stage/stage_events.h"
#include "nocra.h"
#include "world/effects.h"
#include "world/hud.h"
#include "world/play_state.h"

namespace {

constexpr int kEntranceEnd = 500;
constexpr int kCutInRow = 59;

// A negative layer keeps the one the spark was spawned with; a negative slot is skipped because it
// would index outside the pool.
void EntranceSpark(const C_NocraObj& b, double speed, double scale, int layer = -1) {
    const double angle = RandomAngle();
    const int slot = SpawnSpark(30, b.x, b.y, angle, speed, scale, 3, 17, 2);
    if (slot >= 0 && layer >= 0) effectPool.slots[slot].layer = layer;
}

}  // namespace

void C_NocraObj::Entrance() {
    if (age == 0) {
        moveFramesLeft = 999;  // a linear move the velocity below drives
        x = 180;
        y = 200;
        vx = 5;
        vy = -5;
    }
    // These steps bend the launch into a curve: vy climbs from -5 to zero after 50 frames and vx
    // falls from 5 to zero after 100, so the boss rises to the right, then drops back to the left.
    if (age <= 150) {
        vx -= 0.05;
        vy += 0.1;
        EntranceSpark(*this, 2 * scale, scale, 2);
        if (age >= 80) {
            scale += 0.1;
            EntranceSpark(*this, 2 * scale, scale);
        }
    }
    if (age == 250) {
        scale = 1.0;
        x = 400;
        y = -100;
        MoveTo(90, 400, 150);
        blendParam = 255;
    }
    if (age >= 250 && age <= 340) EntranceSpark(*this, 6, 4);
    // She turns tangible here, but the 999 frames of invulnerability outlast the 150 left of the
    // entrance, and the handover clears them.
    if (age == 350) {
        intangible = false;
        invulnerableTimer = 999;
        portraitPanel.mode = kPortraitNone;
        portraitPanel.row = portraitPanel.previousRow = 0;
        hudShow.fill(true);
        StartBossText(1, 0);
    }
    if (age == 450) ShowPortrait(kPortraitCutIn, kCutInRow, baseColor);
    if (age < kEntranceEnd) {
        ++age;
        return;
    }
    age = 0;
    pattern = 1;
    phase = 0;
    phasesDone = 0;
    // The first card waits for three phases; later waits are drawn in ChooseCard.
    phasesBeforeCard = 3;
    cardsStarted = 0;
    invulnerableTimer = 0;
    life = kFightLife;
    bossTimer = kFightFrames;
    bossTimerRunning = true;
}

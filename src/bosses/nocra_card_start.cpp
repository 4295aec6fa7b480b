// Card practice: the boss as the fight has her when one of her cards
// begins. The figures are those of the earliest fight that reaches the card:
// no damage taken before it, every phase before it the shortest the random
// choice allows (0, then 3, then 0 again before card 0; 3 before card 1; 0
// before card 2), and card 3 reached by bringing her to her last layer of
// life as card 2 ends. She enters every card black, resting at (400, 150).
#include "enemies/scenery/backgrounds.h"
#include "nocra.h"
#include "world/hud.h"
#include "world/play_state.h"
#include "world/player.h"

namespace {

constexpr int kCutInRow = 59;

struct CardStart {
    int pattern;
    int life;
    int timer;         // frames left of the fight's 6060
    int cardsStarted;  // as the card choice leaves it
    int phase;         // the phase the main loop goes on with after the card
};

// Phases of 181 (0), 331 (1), 241 (2) and 151 (3) frames; cards of 221, 251
// and 281; the final transition of 226 frames after the frame that triggers it.
constexpr CardStart kCardStarts[4] = {
    {2, kFightLife, kFightFrames - 181 - 151 - 181, 1, 3},  // 5547: 92 seconds
    {4, kFightLife, 5547 - 221 - 151, 2, 0},                // 5175: 86 seconds
    {3, kFightLife, 5175 - 251 - 181, 3, 3},                // 4743: 79 seconds
    {5, kFinalLife, 4743 - 281 - 1 - 226, 4, 10},           // 4235: 70 seconds
};
constexpr int kBloomCard = 4;

}  // namespace

void C_NocraObj::EnterAtCard(int card) {
    if (card < 0 || card > kBloomCard) return;
    // As the entrance leaves her, and the cut-in long since faded in.
    x = 400;
    y = 150;
    moveFramesLeft = 0;
    vx = vy = 0;
    scale = 1.0;
    blendParam = 255;
    intangible = false;
    invulnerableTimer = 0;
    baseColor = 1;
    hudShow.fill(true);
    portraitPanel = PortraitPanel{kPortraitCutIn, kCutInRow, kCutInRow, baseColor, baseColor, 255};
    bossTimerRunning = true;
    if (card == kBloomCard) {
        // What the defeat and the bloom did before the card: the player's
        // portrait back, the spell background, the player kept from losing
        // lives. The music is the stage's.
        const int colour = player.Attribute();
        portraitPanel = PortraitPanel{kPortraitPlayer, kPlayerPortraitRow, kPlayerPortraitRow, colour, colour, 255};
        StartSpellBackground(3.0, baseColor);
        player.invincible = 1;
        BeginBloomCard();
        return;
    }
    const CardStart& start = kCardStarts[card];
    life = start.life;
    bossTimer = start.timer;
    cardsStarted = start.cardsStarted;
    phase = start.phase;
    phasesDone = 0;
    phasesBeforeCard = 1;
    age = 0;
    pattern = start.pattern;
    // Cards 0 to 2 declare themselves in their first frame; card 3 is declared by the transition before it.
    if (card == 3) BeginFinalCard();
}

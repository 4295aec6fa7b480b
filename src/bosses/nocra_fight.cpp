// The fight's state machine: which pattern runs when, the level of the
// phases, the card turns and the final transition.
#include "app/platform/random.h"
#include "app/sound.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/stage/stage_events.h"
#include "nocra.h"
#include "world/card_practice.h"
#include "world/effects.h"
#include "world/play_state.h"

namespace {

constexpr int kPhaseFinal = 10;
// MainLoop has no case for this phase, so nothing fires in the frame where FinalTrigger takes
// over.
constexpr int kPhaseNone = 99;
constexpr int kFinalCard = 3;
constexpr int kLateCardSeconds = 25;

}  // namespace

// Pattern 3 runs card 2 and pattern 4 runs card 1; ChooseCard allows for this crossing so that the
// cards first come in the order 0, 1, 2.
void C_NocraObj::RunPattern(int number) {
    switch (number) {
        case 0:
            Entrance();
            break;
        case 1:
            MainLoop();
            break;
        case 2:
            CardFrame(0, 220, 3.0, &C_NocraObj::Card0Actions);
            break;
        case 3:
            CardFrame(2, 280, -3.0, &C_NocraObj::Card2Actions);
            break;
        case 4:
            CardFrame(1, 250, 3.0, &C_NocraObj::Card1Actions);
            break;
        case 5:
            FinalCard();
            break;
        case 6:
            Defeat();
            break;
        case 7:
            Bloom();
            break;
        case 8:
            BloomCard();
            break;
        default:
            C_BossObj::RunPattern(number);
    }
}

// The level is odd exactly when the fight is pressed: under 50 whole seconds left, or life at 1080
// or less. A difficulty pick of 1 with 49 seconds left gives 2 * 1 + 1 = 3.
int C_NocraObj::Level() const {
    const bool pressed = bossTimer / 60 < 50 || life <= kFightLife / 2;
    return 2 * PickByDifficulty(0, 1, 2) + (pressed ? 1 : 0);
}

void C_NocraObj::MainLoop() {
    const int level = Level();
    switch (phase) {
        case 0:
            AimedVolleys(level);
            break;
        case 1:
            SweepsAndRings(level);
            break;
        case 2:
            TurningRings(level);
            break;
        case 3:
            Familiars(level);
            break;
        case kPhaseFinal:
            FinalTransition();
            break;
        default:
            break;
    }
    // ChooseCard must stay on the left: it changes state, and behind the time test it would run
    // only in the last 25 seconds.
    const bool lateCard = ChooseCard() && bossTimer / 60 < kLateCardSeconds;
    // Low life persists through the transition, so without this guard the trigger would fire every
    // frame and keep setting age back to 0.
    if (phase != kPhaseFinal) FinalTrigger(lateCard);
}

// The frame at age `end` still belongs to the phase, so an end of 180 lasts 181 frames.
void C_NocraObj::EndPhaseAt(int end, std::initializer_list<int> choices) {
    if (age < end) {
        ++age;
        return;
    }
    age = 0;
    phase = PickRandomOf(choices);
    ++phasesDone;
}

bool C_NocraObj::ChooseCard() {
    if (phasesDone < phasesBeforeCard) return false;
    switch (cardsStarted) {
        case 0:
            pattern = 2;
            break;
        case 1:
            pattern = 4;
            break;
        case 2:
            pattern = 3;
            break;
        default:
            pattern = PickRandomOf({2, 3, 4});
    }
    ++cardsStarted;
    // The phase itself is left alone: EndPhaseAt has already picked the one to resume after the
    // card.
    phasesBeforeCard = plat::Random(1) + 1;
    phasesDone = 0;
    age = 0;
    return true;
}

void C_NocraObj::FinalTrigger(bool lateCard) {
    if (life > kFinalLife && !lateCard) return;
    SpawnPetalBurst(50, 90, x, y, 400, 3, baseColor);
    PlayEffect(x, 8);
    MoveTo(5, x, y - 100);
    invulnerableTimer = 9999;
    phase = kPhaseFinal;
    // Overrides the card pattern ChooseCard may just have set, since the transition runs inside
    // MainLoop.
    pattern = 1;
    age = 0;
}

void C_NocraObj::FinalTransition() {
    // Life above 360 means a late card caused the transition. That way takes 81 frames; the
    // low-life way takes 226 and first undoes the 100 pixel lift from FinalTrigger.
    const bool forcedByTime = life > kFinalLife;
    const int swirlAge = forcedByTime ? 0 : 150;
    const int end = forcedByTime ? 80 : 225;
    if (!forcedByTime) {
        if (age == 5) MoveTo(145, x, y + 100);
        if (age <= 220 && age % 4 == 0) {
            EraseAllBullets();
            FadeAllLasers();
            hitFlag = 1;
        }
    }
    if (age == swirlAge) {
        SpawnSwirl(baseColor, 75, &x, &y, 3, true);
        SpawnSwirl(baseColor, 75, &x, &y, 4, true);
        PlayEffect(x, 10);
    }
    if (age < end) {
        ++age;
        return;
    }
    ++cardsStarted;
    BeginFinalCard();
}

void C_NocraObj::BeginFinalCard() {
    age = 0;
    invulnerableTimer = 0;
    pattern = 5;
    StartSpellDeclaration(1, kFinalCard, this);
    StartSpellBackground(3.0, baseColor);
    BeginCard(kFirstBossCard + kFinalCard);
}

void C_NocraObj::CardFrame(int card, int end, double spin, void (C_NocraObj::*actions)()) {
    if (age == 0) {
        StartSpellDeclaration(1, card, this);
        StartSpellBackground(spin, baseColor);
        BeginCard(kFirstBossCard + card);
    }
    (this->*actions)();
    // The actions have already run for this age, so they see 0 to `end` inclusive: card 0 with end
    // 220 lasts 221 frames.
    if (age >= end) {
        age = 0;
        CloseCard();
        EndCard(false);
    } else {
        ++age;
    }
    // Age needs no reset here, because FinalTrigger zeroes it when the main loop next runs.
    if (life <= kFinalLife) {
        CloseCard();
        EndCard(false);
        phase = kPhaseNone;
    }
}

void C_NocraObj::CloseCard() {
    if (currentEvent) currentEvent->Close();
    CloseSpellBackground();
    // FinalCard sets its next pattern after this call; set earlier, it would be overwritten here.
    pattern = 1;
}

#pragma once
// Nocra, the boss of chapter 1. Its patterns 0..8 are the fight: the
// entrance, the main loop of non-card phases, the cards, the final card,
// the defeat, the barrage bloom and the bloom card.
#include "boss.h"

constexpr int kFightLife = 2160;
constexpr int kFinalLife = 360;  // the last layer of the life gauge
constexpr int kFightFrames = 6060;

class C_NocraObj : public C_BossObj {
public:
    void RunPattern(int number) override;

    // 0..5 from the difficulty, the remaining seconds and the life.
    int Level() const;
    // Card practice: straight to the moment card `card` (0..4) begins, with
    // the figures of the earliest fight that reaches it.
    void EnterAtCard(int card);

private:
    void Entrance();  // pattern 0
    void MainLoop();  // pattern 1

    void AimedVolleys(int level);      // phase 0
    void SweepsAndRings(int level);    // phase 1
    void TurningRings(int level);      // phase 2
    void Familiars(int level);         // phase 3
    void FinalTransition();            // phase 10
    void BeginFinalCard();             // its end
    void BeginBloomCard();             // the end of the bloom
    // Advances age; at `end` the next phase is one of `choices` and the phase counts as done.
    void EndPhaseAt(int end, std::initializer_list<int> choices);
    // After the phase: a card when enough phases are done; true when one was chosen.
    bool ChooseCard();
    // The last layer of life reached, or a card just chosen with too little
    // time left: the final transition replaces it.
    void FinalTrigger(bool lateCard);

    // The frame every card shares: the declaration and background at age 0,
    // the card's own actions, the close at age `end` or at low life.
    void CardFrame(int card, int end, double spin, void (C_NocraObj::*actions)());
    void CloseCard();

    // The cards' own actions at the current age.
    void Card0Actions();
    void Card1Actions();
    void Card2Actions();
    void FinalCard();  // pattern 5
    void Defeat();     // pattern 6
    void Bloom();      // pattern 7
    void BloomCard();  // pattern 8
};

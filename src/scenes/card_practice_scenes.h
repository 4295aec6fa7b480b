#pragma once
// Card practice: the list of chapter 1's cards with their history, reached
// from the practice scene, and the small result shown when the card ends.
#include "game_end_dialogs.h"
#include "task.h"

// How dark the field gets behind the card's result.
constexpr int kCardResultDimming = 160;

// "■スペルカード練習": the mid-bosses and the boss's cards, each with its
// captures and attempts at the difficulty chosen for practice.
class C_CardPractice : public C_BaseScene {
public:
    explicit C_CardPractice(ISceneChanger* changer);
    void Update() override;
    void Draw() override;
};

// "■スペルカード結果": captured or not, the time; try again, save the
// replay, back to the list. A replay watched only goes back to the title.
class C_CardResult : public C_ClosingChoice {
public:
    explicit C_CardResult(ISceneChanger* changer, int row = 0);
    void Draw() override;

private:
    void Act(int row) override;

    bool watched_;
};

#pragma once
// What follows the end of a game: the game-over caption, the result screen,
// the continue dialog and the question whether to save the replay.
#include "task.h"

// A white band with "満身創痍" over the still running game; then the result.
class C_GameOver : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;

private:
    int halfHeight_ = 0;
};

// What comes after the result screen.
enum ResultNext : int { kResultToTitle = 0, kResultToSaveAsk = 1, kResultToContinue = 2 };

// The results table, faded in; decide once it is fully shown fades it out.
class C_Result : public C_BaseScene {
public:
    C_Result(ISceneChanger* changer, int next);
    void Update() override;
    void Draw() override;

private:
    int opacity_ = 0;
    bool closing_ = false;
    int next_;
};

// "■継続判断": continue, save and continue, save and end, or end.
class C_Continue : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;

private:
    bool chosen_ = false;
};

// "■達成": save the replay of the finished chapter?
class C_SaveAsk : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;

private:
    bool chosen_ = false;
};

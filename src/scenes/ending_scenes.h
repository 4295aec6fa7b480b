#pragma once
// The endings of a completed game; each ends with the result screen.
#include "task.h"

// "春が足りない・・・"; decide from frame 200 on.
class C_BadEnding : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;
};

// A slide show in seven steps: the text sheet "ED_Text0" cell by cell, five
// pictures with their texts, a closing text. Those who have seen it before
// may hold decide to run it six times as fast.
class C_GoodEnding : public C_BaseScene {
public:
    explicit C_GoodEnding(ISceneChanger* changer);
    ~C_GoodEnding() override;
    void Update() override;
    void Draw() override;

    static constexpr int kSteps = 7;

private:
    // One frame of the current step.
    void RunStep();
    void OpeningTexts();
    void PictureStep();  // steps 2..6, each with its own picture and texts
    void ClosingText();
    // Frame `stepFrame_` done: the next step once `length` frames have run.
    bool StepEnds(int length);
    void NextStep();
    void Finish(int resultNext);

    static constexpr int kDone = kSteps;

    int cover_ = 255;  // white over everything while above 0
    int opacityA_ = 0;  // pictures
    int opacityB_ = 0;  // text sheets
    int cell_ = 0;
    int stepIndex_ = 0;  // 0..6; kDone once the result is requested
    int stepFrame_ = 0;
    int pictures_[5];
    int text0_[4], text1_, text2_, text3_[4], text4_[2], text5_, text6_;
};

// Two pictures, then four pages of narrative that stop at the end of each
// sentence until decide is pressed.
class C_ExEnding : public C_BaseScene {
public:
    explicit C_ExEnding(ISceneChanger* changer);
    ~C_ExEnding() override;
    void Update() override;
    void Draw() override;

    static constexpr int kPages = 4;
    static constexpr int kFirstPagePhase = 2;

private:
    void UpdatePicture(int length);
    void UpdatePage();
    void Finish();

    int phase_ = 0;  // 0, 1 pictures; 2..5 pages
    int opacity_ = 0;
    bool finished_ = false;
    int pictures_[2];
};

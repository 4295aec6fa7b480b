#pragma once
// What follows the end of a game: the game-over caption, the result screen,
// the continue dialog and the question whether to save the replay.
#include "dialog_slide.h"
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

// A dialog whose choice takes effect 15 frames after decide, while it slides out.
class C_ClosingChoice : public C_BaseScene {
public:
    C_ClosingChoice(ISceneChanger* changer, int rows) : C_BaseScene(changer), rows_(rows) {}
    void Update() override;

protected:
    virtual void Act(int row) = 0;
    DialogSlide Slide() const;

private:
    int rows_;
    bool chosen_ = false;  // then closing
};

// "■継続判断": continue, save and continue, save and end, or end.
class C_Continue : public C_ClosingChoice {
public:
    explicit C_Continue(ISceneChanger* changer) : C_ClosingChoice(changer, 4) {}
    void Draw() override;

private:
    void Act(int row) override;
};

// "■達成": save the replay of the finished chapter?
class C_SaveAsk : public C_ClosingChoice {
public:
    explicit C_SaveAsk(ISceneChanger* changer) : C_ClosingChoice(changer, 2) {}
    void Draw() override;

private:
    void Act(int row) override;
};

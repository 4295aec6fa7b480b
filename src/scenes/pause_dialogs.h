#pragma once
// The pause menu over the frozen game and the question that confirms a retry
// or a return to the title.
#include "task.h"

// "■休憩": resume, retry or quit. A closing menu slides out and lets the game
// run again after 15 frames.
class C_PauseMenu : public C_BaseScene {
public:
    C_PauseMenu(ISceneChanger* changer, bool closing, int row = 0);
    void Update() override;
    void Draw() override;

private:
    void Act();
    void Resume();

    bool closing_;
};

// "はい" / "いいえ" before the game is thrown away.
class C_PauseAsk : public C_BaseScene {
public:
    C_PauseAsk(ISceneChanger* changer, bool quit);
    void Update() override;
    void Draw() override;

private:
    bool OffersBeforeTheHit() const;

    bool quit_;  // the question is the return to the title, else the retry
};

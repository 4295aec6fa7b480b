#pragma once
// The scenes between the main menu and a game: the main game, practice and
// the purple-wing mode.
#include "task.h"

// What the start scenes show when they open: the choices made last in this
// run (written into the settings on start, never read back from them).
struct StartChoices {
    int gameDifficulty = 1;  // 0..2
    int gameLives = 2;       // 0..9
    int practiceDifficulty = 1;
    int practiceLives = 2;   // 9 is unlimited
    int practiceChapter = 1;
    int practiceCard = 0;  // the row of the card list
};
extern StartChoices startChoices;

// "■本編": difficulty (row 0) and starting lives (row 1).
class C_Game : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;
};

// "■練習": difficulty, lives, chapter and start, then the row that leads to
// card practice. Saves the settings when left.
class C_Practice : public C_BaseScene {
public:
    explicit C_Practice(ISceneChanger* changer, int row = 0);
    ~C_Practice() override;
    void Update() override;
    void Draw() override;
};

// "■！？": only confirms.
class C_SiyokuGame : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;
};

#pragma once
// "■遊び方": the controls with the keys and buttons they are on, and the
// rules beside their pictures. Shown once before a player's first game, and
// from the main menu whenever asked for.
#include "task.h"

class C_HowToPlay : public C_BaseScene {
public:
    // Opened from the main menu on `item`, to which it returns.
    static C_HowToPlay* FromMenu(ISceneChanger* changer, int item);
    // Opened by a start scene: decide starts that game (play mode `kind`,
    // `stage`), back returns to the start scene.
    static C_HowToPlay* BeforeGame(ISceneChanger* changer, int kind, int stage);
    ~C_HowToPlay() override;
    void Update() override;
    void Draw() override;

    static constexpr int kPictures = 3;

private:
    C_HowToPlay(ISceneChanger* changer, bool beforeGame, int item, int kind, int stage);

    bool beforeGame_;
    int menuItem_;
    int kind_, stage_;
    int pictures_[kPictures];
};

// Starts a game from a start scene, or, before the player's first game, the
// rules page that then starts it.
void StartGameAfterTheRules(ISceneChanger* changer, int kind, int stage);

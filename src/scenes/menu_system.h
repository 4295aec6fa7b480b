#pragma once
// The scene system: owns the current and the pending scene, switches them at
// the start of a frame, and draws the rotating menu background or the dimming
// box behind the current scene.
#include "task.h"

struct SystemData;

enum OverlayState : int {
    kOverlayNone = 0,
    kOverlayPause = 1,
    kOverlayFrozen = 2,
    kOverlayGameOver = 3,
};

class C_MenuSystem : public ISceneChanger, public Task {
public:
    ~C_MenuSystem() override;

    void Initialize() override;  // the boot splash becomes current
    void Update() override;      // switch, count down, update the scene
    void Draw() override;

    void ChangeScene(C_BaseScene* scene, int x, int y, double scale, int alpha,
                     unsigned char backgroundOn) override;
    void RequestGameStart(int kind, int stage, int replaySlot) override;
    void OpenOverlay(C_BaseScene* scene, int alpha, int state) override;

    // The three steps of the main loop, also used one by one.
    void SwitchPendingScene();
    void CountDownTweens();
    void UpdateCurrentScene();

    // Fixed requests of the transitions and the game.
    void RequestTitle();
    void RequestPlaceholder();
    // The game keeps running under the game-over caption.
    void RequestGameOver();
    // The result screen over the frozen game, `next` (ResultNext) forced to
    // the title while a replay plays; the game's end is then booked.
    void RequestResult(int next);
    // An ending scene; the overlay state stays.
    void RequestEnding(C_BaseScene* scene);
    // A card-practice game's card has ended: its result over the frozen
    // field; the game's end is then booked.
    void RequestCardResult();
    // Back from a card-practice game to the list of cards.
    void RequestCardList();

    // The pause menu over the game, which it holds still.
    void OpenPauseMenu();
    // Called by the game every game frame: opens the pause overlay when the
    // pause action was just pressed. Nonzero freezes the game this frame.
    int PauseCheck();

    C_BaseScene* current = nullptr;
    C_BaseScene* next = nullptr;
    unsigned char backgroundOn = 0;
    int overlayState = kOverlayNone;
    int posX = 400, posY = 300;
    int startX = 400, deltaX = 0, startY = 300, deltaY = 0;
    int posTimer = 0;
    double scale = 2.8;
    double startScale = 2.8, deltaScale = 0.0;
    int scaleTimer = 0;
    int alpha = 0;
    int startAlpha = 0, deltaAlpha = 0;
    int alphaTimer = 30;
    int alphaDuration = 30;
    SystemData* systemData = nullptr;

private:
    void ReplacePending(C_BaseScene* scene);
    void EaseAlpha();
    void EasePositionAndScale();
    void ComposeBackground();
    void TweenAlpha(int target, int duration);

    int backgroundSurface_ = -1;
};

extern C_MenuSystem menuSystem;
// Rotation of the background petals in degrees; persists for the whole run.
extern double backgroundRotation;

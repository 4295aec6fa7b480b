/*
 * Keeps one current scene and one pending scene, and animates the backdrop behind them. Requests
 * store the pending scene, start tweens and set the overlay state; the switch waits for the next
 * Update, so a scene can request its successor from its own Update without being deleted while it
 * runs. Update switches, counts the timers down and then runs the scene, and Draw turns the timers
 * into position, scale and alpha. The game learns of overlays through PauseCheck.
 */
#include "menu_system.h"

#include "app/input.h"
#include "app/platform/draw.h"
#include "app/sound.h"
#include "app/transition.h"
#include "boot_scenes.h"
#include "card_practice_scenes.h"
#include "easing.h"
#include "game_end_dialogs.h"
#include "game_link.h"
#include "pause_dialogs.h"

C_MenuSystem menuSystem;

C_MenuSystem::~C_MenuSystem() {
    delete current;
    // Both scenes are owned here; the comparison prevents a double delete when the two pointers
    // are equal.
    if (next != current) delete next;
}

void C_MenuSystem::Initialize() {
    // A start-up after another (a test's) begins from the splash again.
    if (next != current) delete next;
    delete current;
    current = new C_WeakUp(this);
    next = nullptr;
}

void C_MenuSystem::Update() {
    SwitchPendingScene();
    CountDownTweens();
    UpdateCurrentScene();
}

void C_MenuSystem::SwitchPendingScene() {
    if (!next) return;
    if (current) current->Finalize();
    delete current;
    current = next;
    // Cleared before Initialize runs, so a request made from there stays pending for the next
    // switch instead of being wiped.
    next = nullptr;
    current->Initialize();
}

void C_MenuSystem::CountDownTweens() {
    if (posTimer > 0) --posTimer;
    if (scaleTimer > 0) --scaleTimer;
    if (alphaTimer > 0) --alphaTimer;
}

void C_MenuSystem::UpdateCurrentScene() {
    if (current) current->Update();
}

// A later request in the same frame wins; the scene it replaces is discarded.
void C_MenuSystem::ReplacePending(C_BaseScene* scene) {
    // Requesting the scene that is already pending must not delete it.
    if (next && next != scene) delete next;
    next = scene;
}

void C_MenuSystem::ChangeScene(C_BaseScene* scene, int x, int y, double targetScale, int targetAlpha,
                               unsigned char background) {
    ReplacePending(scene);
    // A -1 in either coordinate keeps the position. Tweens start from the present values, so one
    // that interrupts another does not jump.
    if (x != -1 && y != -1) {
        startX = posX;
        startY = posY;
        deltaX = x - posX;
        deltaY = y - posY;
        posTimer = 30;
    }
    if (targetScale != -1.0) {
        startScale = scale;
        deltaScale = targetScale - scale;
        scaleTimer = 30;
    }
    if (targetAlpha != -1) TweenAlpha(targetAlpha, 90);
    backgroundOn = background;
}

void C_MenuSystem::TweenAlpha(int target, int duration) {
    // The duration must not be zero, because EaseAlpha divides by it.
    startAlpha = alpha;
    deltaAlpha = target - alpha;
    alphaTimer = alphaDuration = duration;
}

void C_MenuSystem::RequestGameStart(int kind, int stage, int replaySlot) {
    // Kind 2 plays stage 6 and kinds 3 and 4 stage 7, whatever stage was passed; kinds 0 and 1 use
    // the caller's.
    static const int kStageOfKind[5] = {-1, -1, 6, 7, 7};  // -1: the caller's stage
    // Checked before anything else, so an unknown kind leaves scene, music and overlay untouched.
    if (kind < 0 || kind > 4) return;
    ChangeScene(new C_Dummy(this), 400, 300, 2.8, 0, backgroundOn);
    overlayState = kOverlayNone;
    PlayEffect(400, 0);
    StopAllMusic();
    ScheduleTransition(kind + 1, 90, kStageOfKind[kind] < 0 ? stage : kStageOfKind[kind], replaySlot);
}

void C_MenuSystem::OpenOverlay(C_BaseScene* scene, int targetAlpha, int state) {
    ReplacePending(scene);
    // For both the alpha and the state, -1 means no change.
    if (targetAlpha != -1) TweenAlpha(targetAlpha, 30);
    backgroundOn = 0;
    if (state != -1) overlayState = state;
}

void C_MenuSystem::RequestTitle() {
    ChangeScene(new C_Title(this), 400, 300, 1.0, 255, 1);
    overlayState = kOverlayFrozen;
}

// Background off, the dimming box to 0 over 30 frames: exactly an overlay.
void C_MenuSystem::RequestPlaceholder() { OpenOverlay(new C_Dummy(this), 0, kOverlayNone); }

void C_MenuSystem::RequestGameOver() {
    ReplacePending(new C_GameOver(this));
    backgroundOn = 0;
    TweenAlpha(255, 60);
    overlayState = kOverlayGameOver;
}

void C_MenuSystem::RequestResult(int resultNext) {
    ReplacePending(new C_Result(this, ReplayPlaying() ? kResultToTitle : resultNext));
    backgroundOn = 0;
    TweenAlpha(255, 60);
    overlayState = kOverlayFrozen;
    // The link may be unset, so it is tested before the call.
    if (gameLink.endGame) gameLink.endGame();
}

void C_MenuSystem::RequestCardResult() {
    ReplacePending(new C_CardResult(this));
    backgroundOn = 0;
    TweenAlpha(kCardResultDimming, 30);
    overlayState = kOverlayFrozen;
    if (gameLink.endGame) gameLink.endGame();
}

void C_MenuSystem::RequestCardList() {
    // The menus' zoom and dimming, as the main menu has them.
    ChangeScene(new C_CardPractice(this), 400, 300, 1.5, 50, 1);
    overlayState = kOverlayFrozen;
}

void C_MenuSystem::RequestEnding(C_BaseScene* scene) {
    ReplacePending(scene);
    backgroundOn = 0;
    TweenAlpha(255, 60);
}

void C_MenuSystem::OpenPauseMenu() {
    StopAllMusic();
    OpenOverlay(new C_PauseMenu(this, false), 200, kOverlayPause);
}

int C_MenuSystem::PauseCheck() {
    // Only a game without an overlay can be paused. Opening the menu sets the state at once, so
    // this same call already returns 1 and freezes the frame.
    if (input.counts[Action::pause] == 1 && overlayState == kOverlayNone) OpenPauseMenu();
    return overlayState == kOverlayGameOver ? 0 : overlayState;
}

void C_MenuSystem::EaseAlpha() {
    // Runs from 0 at the start to 1 when the timer is spent: 45 frames left of 90 give 0.5.
    const double t = static_cast<double>(alphaDuration - alphaTimer) / alphaDuration;
    alpha = startAlpha + static_cast<int>(deltaAlpha * EaseOut7(t));
}

void C_MenuSystem::EasePositionAndScale() {
    // The 30 here and below must equal the timers that ChangeScene sets.
    const double t = (30 - posTimer) / 30.0;
    posX = startX + static_cast<int>(deltaX * EaseOut5(t));
    posY = startY + static_cast<int>(deltaY * EaseOut5(t));
    const double ts = (30 - scaleTimer) / 30.0;
    scale = startScale + deltaScale * EaseOut5(ts);
}

void C_MenuSystem::Draw() {
    if (backgroundOn == 0) {
        EaseAlpha();
        plat::SetBlendMode(plat::kBlendAlpha, alpha);
        plat::DrawBox(0, 0, 800, 600, plat::GetColor(0, 0, 0), true);
    } else {
        ComposeBackground();
    }
    // Either backdrop leaves its own alpha in the blend mode; without this reset the scene would
    // fade along with it.
    plat::SetBrightness(255, 255, 255);
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    if (current) current->Draw();
}

#pragma once
// The player: a white or black spirit with a turning barrier of its colour
// and two option ghosts. Not pooled; registered anew at every start,
// continue and stage.
#include <cstdint>

#include "app/anim_sets.h"
#include "obj_base.h"

constexpr int kPlayerAnimSet = 1;
constexpr int kGhostAnimSet = 2;
constexpr int kBarrierRow = 3;
constexpr double kNormalSpeed = 5;
constexpr double kSlowSpeed = 2;
constexpr int kForward = -90;  // shot directions
constexpr int kBackward = 90;
constexpr int kSwitchFrames = 15;
constexpr int kNoAttribute = 2;  // the two middle frames of a switch

// Inherited fields as the player uses them: `age` counts down an automatic
// movement, `baseColor` is the attribute.
class C_Player : public C_ObjBase {
public:
    C_Player() { Kill(); }

    bool Update() override;
    void Draw() override;
    // The reset of every start, continue and stage; `slowType` stays.
    void Kill() override;
    void HashState(StateHash& h) const override;

    int Attribute() const { return baseColor; }
    HitArea Barrier() const { return {barrierHitW, barrierHitH}; }
    bool Switching() const { return switchTimer > 0; }

    int invulnerableTimer = 0;
    int shotDirection = kForward;
    int shotCooldown = 0;
    int targetAttribute = kNoAttribute;  // the attribute being switched to
    int switchTimer = 0;                 // frames left of a switch
    std::uint8_t slowType = 0;           // 0 slow while held, 1 each press toggles
    std::uint8_t releaseRequested = 0;
    int barrierHitW = 0, barrierHitH = 0;
    int barrierAngle = 0;  // degrees
    double barrierScale = 1.0;
    int ghostCell = 0;
    int ghostCounter = 0;
    std::uint8_t visible = 1;
    std::uint8_t shootingDisabled = 0;
    std::uint8_t invincible = 0;  // hits cost no life and no blossoms
    int pushes = 0;               // laser pushes, counted round 0..6 for their sound
    const AnimSet* bodySheets = nullptr;
    const AnimSet* ghostSheets = nullptr;

private:
    void Move();
    void Slow();
    void Switch();
    void ShootAndRelease();
    void FireVolley();
    void Collide();
    void HandleHit();
    void LoseTheGame();
    void TurnBarrier();
    void StepGhosts();

    void DrawSteady(int pattern) const;
    void DrawSwitching() const;
    int SheetIndex(const AnimSet* sheets) const;
};

extern C_Player player;

// Moves the player 3 pixels along `angleDegrees` (a pushing laser).
void PushPlayer(double angleDegrees);

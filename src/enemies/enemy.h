#pragma once
// Small enemies: one object class driven by a numbered pattern, kept in a
// 250-slot pool. The core here moves, draws, damages and kills them; the
// patterns (the bosses library) make each one what it is.
#include <cstdint>

#include "app/anim_sets.h"
#include "world/master_base.h"
#include "world/obj_base.h"
#include "world/target_list.h"

constexpr int kEnemyCapacity = 250;
constexpr int kGroups = 100;
constexpr int kPatterns = 100;
constexpr int kEnemyLayer = 3;
constexpr int kAuraSet = 6;

// Live members per group; the stage script watches them to know when a wave is gone.
extern std::int32_t groupCount[kGroups];
void ResetGroupCounts();

struct EnemyParams {
    int group = 0;
    int pattern = 0;
    int kind = 0;
    int colour = 0;
    int grace = 0;
    int patternParam = 0;
    double x = 0, y = 0;
    double speed = 0;
    double angle = 0;
    double patternReal = 0;
};

class C_ZakoObj;
using PatternOp = void (*)(C_ZakoObj& enemy);
// The behaviours by pattern number, filled once at start-up by their owner.
// An empty entry does nothing.
extern PatternOp patternTable[kPatterns];

class C_ZakoObj : public C_ObjBase {
public:
    C_ZakoObj() { Kill(); }

    bool Update() override;
    void Draw() override;
    void Kill() override;
    void Stop() override;
    void HashState(StateHash& h) const override;
    // Returns the kill bonus when this hit killed the enemy, else 0.
    virtual int Damage(int amount, int attribute, int kind);
    // Keeps the velocity that reaches (x, y) in `frames`; it does not stop there.
    virtual void MoveTo(int frames, double x, double y);
    // Pattern `number` for this object; a derived class may answer some
    // numbers with its own behaviour.
    virtual void RunPattern(int number);

    // Arrives at (x, y) after exactly `frames` updates along EaseCurve.
    void MoveEased(double x, double y, int frames);
    // MoveTo a random point near the enemy, kept inside the field's middle.
    void MoveNear(double maxY, int frames);
    // The circle aura, which becomes the hit area.
    void ShowAura(double scale);
    // Dies with its linkedParent: true (credited like a kill) once the parent's life is gone.
    bool FollowParentDeath();
    // The death explosion in the enemy's attribute, sized by explosionSize.
    void Explode();

    C_ZakoObj* linkedParent = nullptr;
    double moveStartX = 0, moveStartY = 0;
    int quadrant = 0;  // 1 upper left, 2 upper right, 3 lower left, 4 lower right of the spawn point
    bool easedMove = false;
    int easeIn = 8, easeOut = 2;
    bool billboard = false;
    double billboardZ = 0;
    int moveFramesLeft = 0;
    int moveFrames = 0;
    double spriteAngle = 0;
    double spriteSpin = 0;
    double aimAngle = 0;
    int life = 0;
    int explosionSize = 0;  // 1..3
    int itemCount = 0;
    int killBonus = 0;
    int invulnerableTimer = 0;  // runs down two per frame
    int lastHitColor = 2;
    int lastHitKind = 0;
    int group = 0;
    bool notTarget = false;
    bool intangible = true;
    bool eatsBullets = false;
    bool leaving = false;
    bool showAura = false;
    double auraAngle = 0;  // turns only once non-zero
    double auraScale = 1.0;
    const AnimSet* animSet = nullptr;
    int flashFade = 0;
    int pattern = 0;
    bool patternFlag = false;
    int patternParam = 0;
    double patternReal = 0;
    int patternWork = 0;

private:
    void StepMove();
    void Die();
};

class C_Zako : public C_MasterBase<C_ZakoObj, kEnemyCapacity> {
public:
    // The slot, or -1 when the pool is full.
    int SpawnEnemy(const EnemyParams& params);
    // Every enemy overlapping `object` takes `damage` in the object's
    // attribute (none when 0); true when any was touched.
    bool TestEnemiesAgainst(const C_ObjBase& object, int damage, int kind);
    // Adds the enemies a release may aim at, in pool order.
    void CollectEnemyTargets(TargetList& targets);
};

extern C_Zako zakoPool;

// The follower at `enemy` (a pool slot) dies with `leader`.
void LinkToParent(int enemy, C_ZakoObj* leader);

// A Bézier ease from 0 to 1 over `total` frames; (8, 2) starts fast and
// settles softly, (5, 5) is the straight line.
double EaseCurve(int easeIn, int easeOut, int elapsed, int total);

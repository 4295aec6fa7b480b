#pragma once
// Bosses: enemy objects whose whole fight is written as their patterns, kept
// in a pool of three. The boss moves only through timed moves, never leaves
// by flying off, and stays alive until its own pattern ends the fight.
#include <initializer_list>
#include <memory>
#include <vector>

#include "enemies/enemy.h"
#include "world/master_base.h"
#include "world/target_list.h"

constexpr int kBossSlots = 3;
constexpr int kBossLayer = 4;
constexpr int kBossAnimSet = 14;

class C_BossObj : public C_ZakoObj {
public:
    C_BossObj() { Kill(); }

    bool Update() override;
    void Draw() override;
    void Kill() override;
    void HashState(StateHash& h) const override;
    // Nothing while invulnerable; the enemy rule otherwise. Always 0: a boss is worth no kill bonus.
    int Damage(int amount, int attribute, int kind) override;
    // Arrives after exactly `frames` updates and stops there.
    void MoveTo(int frames, double x, double y) override;

    int phasesDone = 0;         // non-card phases since the last card started
    int phasesBeforeCard = 0;   // phases to play before the next card
    int cardsStarted = 0;       // selects the next card
    int phase = 0;              // 0..3, 10 the final transition, 99 none

private:
    void StepTimedMove();
};

class C_Boss : public C_MasterBase<C_BossObj*, kBossSlots> {
public:
    // The chapter-1 boss in `slot`, replacing whatever was there.
    C_BossObj* SpawnBoss(int slot);
    // Whether any boss touches `object`; with a non-zero damage every touched boss takes it.
    bool TestBossContact(const C_ObjBase& object, int damage);
    // The bosses a release may aim at.
    void CollectBossTargets(TargetList& targets);
    // Every slot emptied and its boss destroyed.
    void DestroyAll();

private:
    std::unique_ptr<C_BossObj> owned_[kBossSlots];
    // Replaced bosses the process list may still point at; freed with the pool.
    std::vector<std::unique_ptr<C_BossObj>> retired_;
};

extern C_Boss bossPool;

// Flips the boss's attribute with a cross-fade, also on the portrait and the spell background.
void SwitchBossAttribute(C_BossObj& boss);
// a, b or c for difficulty 0, 1 or 2; 0 otherwise.
int PickByDifficulty(int a, int b, int c);
// One of the values, drawn uniformly.
int PickRandomOf(std::initializer_list<int> values);
// 0..360 degrees in steps of 0.01.
double RandomAngle();
// Uniform n+1..0 for a negative n, 0..n otherwise; one draw either way.
int RandomSigned(int n);
// Sets achievement `index`, except in practice and in replays.
void AwardAchievement(int index);

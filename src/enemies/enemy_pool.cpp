/*
 * Creates enemies in pool slots and answers hit and targeting questions about the live ones.
 * SpawnEnemy takes a free slot, fills it from a fixed row for the kind and from the caller's
 * parameters, counts it in its group and registers it so that it runs. Both queries pass over
 * intangible enemies, so a spawned enemy takes part only once that flag is off. The group counts
 * made here are taken down again when an enemy dies or leaves the field.
 */
#include <algorithm>
#include <cmath>

#include "app/platform/log.h"
#include "enemy.h"
#include "world/object_helpers.h"
#include "world/process_list.h"

std::int32_t groupCount[kGroups];
C_Zako zakoPool;

void ResetGroupCounts() { std::fill(std::begin(groupCount), std::end(groupCount), 0); }

namespace {

constexpr int kUntouchable = 99999;

struct EnemyKind {
    int life, explosionSize, itemCount, killBonus, animWait;
    bool untouchable;  // invisible emitters and kinds without a row of their own
};

constexpr EnemyKind kEmitter = {kUntouchable, 1, 0, 0, 1, true};

// Kinds without a case, including 0 and negative ones, become untouchable emitters.
EnemyKind KindRow(int kind) {
    switch (kind) {
        case 3:
        case 10:
            return {2, 1, 6, 100, 1, false};
        case 4:
            return {10, 2, 12, 300, 5, false};
        case 5:
            return {120, 3, 50, 1000, 7, false};
        case 7:
            return {1800, 2, 100, 100000, 5, false};
        case 8:
            return {60, 2, 20, 1000, 1, false};
        case 9:
            return {30, 2, 20, 1000, 1, false};
        case 11:
            return {60, 2, 30, 1000, 1, false};
        case 12:
            return {360, 2, 120, 10000, 1, false};
        case 13:
            return {1, 1, 5, 100, 1, false};
        case 16:
        case 17:
            return {720, 3, 200, 10000, 4, false};
        default:
            return kEmitter;
    }
}

// The field is split at x = 400 and y = 300, and a point on a dividing line counts as right or
// lower: (400, 300) is 4.
int QuadrantOf(double x, double y) {
    const bool left = x < 400, upper = y < 300;
    return upper ? (left ? 1 : 2) : (left ? 3 : 4);
}

}  // namespace

int C_Zako::SpawnEnemy(const EnemyParams& p) {
    const int slot = FindFreeSlot();
    if (slot == -1) return -1;
    C_ZakoObj& e = slots[slot];
    SetupObject(e, slot, p.kind, p.colour, 255, 1, p.x, p.y, p.angle, p.speed, 1.0);
    const EnemyKind row = KindRow(p.kind);
    // Kinds outside the table, and kind 0, get no sheet; such an enemy has no sprite and skips the
    // hit size set-up below.
    e.animSet = p.kind > 0 && p.kind < kAnimSets ? &animSets[p.kind] : nullptr;
    e.life = row.life;
    e.explosionSize = row.explosionSize;
    e.itemCount = row.itemCount;
    e.killBonus = row.killBonus;
    e.animWait = row.animWait;
    if (row.untouchable) {
        // Update takes two off per frame, so this lasts 50000 updates.
        e.invulnerableTimer = kUntouchable;
        e.notTarget = true;
        e.eatsBullets = true;
    }
    if (e.animSet) {
        e.hitW = static_cast<int>(e.animSet->hitW * e.scale);
        e.hitH = static_cast<int>(e.animSet->hitH * e.scale);
        e.spriteSpin = e.animSet->spin;
        e.animCells = e.animSet->patterns[0].count;
    }
    // An enemy with a group out of range still spawns; it is just not counted, and LeaveGroup
    // ignores it in the same way.
    if (p.group >= 0 && p.group < kGroups)
        ++groupCount[p.group];
    else
        plat::Log("ZAKO ランクオーバー");
    e.graceFrames = p.grace;
    e.group = p.group;
    e.patternParam = p.patternParam;
    e.patternReal = p.patternReal;
    e.pattern = p.pattern;
    // RunPattern indexes the table directly, so a number outside 0 to 99 must not be stored.
    if (p.pattern < 0 || p.pattern >= kPatterns) {
        plat::Log("Move指定ミス");
        e.pattern = 0;
    }
    e.layer = kEnemyLayer;
    e.quadrant = QuadrantOf(p.x, p.y);
    RegisterProcess(&e);
    return slot;
}

bool C_Zako::TestEnemiesAgainst(const C_ObjBase& object, int damage, int kind) {
    bool touched = false;
    ForEachAlive([&](C_ZakoObj& e) {
        // A zero width means the enemy has no hit area.
        if (e.intangible || e.hitW == 0) return;
        if (!HitTest(e.x, e.y, e.Hit(), object.x, object.y, object.Hit())) return;
        if (damage != 0) e.Damage(damage, object.baseColor, kind);
        // Set even when the damage is 0, so a caller can ask about contact alone. The loop goes on
        // after a hit, so one object can strike several enemies.
        touched = true;
    });
    return touched;
}

void C_Zako::CollectEnemyTargets(TargetList& targets) {
    ForEachAlive([&](C_ZakoObj& e) {
        if (e.life > 0 && !e.intangible && !e.notTarget) targets.Add(&e);
    });
}

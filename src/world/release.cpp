/*
 * Plans and fires a release. Release caps the power, lists the targets around the player, has
 * DistributeReleaseShots count the shots for each, and then launches them one by one, in place on
 * close targets and otherwise along a fan to the target's side. NearestTarget serves shots that
 * need a new target in flight. It builds into the same static list as Release, so neither may rely
 * on the list's contents after the other has run.
 */
#include "release.h"

#include <algorithm>

#include "app/platform/log.h"
#include "object_helpers.h"
#include "pools.h"
#include "world_hooks.h"

namespace {

constexpr int kSameAttributeDamage = 10;
// These two only predict how many shots a target needs; the shots carry their own damage.
constexpr int kOtherAttributeDamage = 20;

// Launch angles by slot 1..6, fanning out from straight sideways.
constexpr double kLeftSlots[] = {150, 210, 160, 200, 170, 190};
constexpr double kRightSlots[] = {30, -30, 20, -20, 10, -10};

// `k` has to be 1 to 6, as there is no slot 0.
double LeftSlot(int k) { return kLeftSlots[k - 1]; }
double RightSlot(int k) { return kRightSlots[k - 1]; }

int Life(const C_ObjBase& target) { return CallHook(worldHooks.targetLife, target); }

TargetList& Targets() {
    static TargetList list;
    return list;
}

// Nothing to aim at: the left slots counting down, then the right ones.
void FireUnaimed(int attribute, int power, int p) {
    // With power 5 and p = 3, the left slots 3, 2, 1 give 160, 210, 150 and the right slots 3, 2
    // give 20, -30.
    for (int shot = 0; shot < power; ++shot) {
        const double angle = shot < p ? LeftSlot(p - shot) : RightSlot(p - (shot - p));
        playerShotPool.SpawnHomingShot(attribute, angle, nullptr);
    }
}

}  // namespace

// Example with power 5: a target of the same attribute with life 25 takes three shots, one of the
// other attribute with life 20 takes one, and the spare shot goes to the first, giving 4 and 1.
void DistributeReleaseShots(const TargetList& targets, ReleaseCounts& counts, int power, int attribute) {
    if (targets.Empty()) return;
    // `i` rises at most once per shot, so this cap also keeps it inside `counts`.
    power = std::min(power, kMaxReleasePower);
    int i = 0;
    int life = Life(*targets[0]);
    for (int shot = 0; shot < power; ++shot) {
        counts[i] += 1;
        const int damage = targets[i]->baseColor == attribute ? kSameAttributeDamage : kOtherAttributeDamage;
        if (life - damage > 0) {
            life -= damage;
            continue;
        }
        ++i;
        if (i < targets.Count()) {
            life = Life(*targets[i]);
            continue;
        }
        // Every target is covered: the rest go round them, nearest first.
        for (int k = 0; k < power - shot - 1; ++k) counts[k % i] += 1;
        return;
    }
}

void Release(int attribute, int power) {
    if (power > kMaxReleasePower) {
        plat::Log("release power %d above %d: %d used", power, kMaxReleasePower, kMaxReleasePower);
        power = kMaxReleasePower;
    }
    if (power <= 0) return;
    const double px = *playerPos.x, py = *playerPos.y;
    TargetList& targets = Targets();
    BuildTargetList(targets, px, py);
    // Each side gets half the power, rounded up, at most 6 slots. Every shot uses up one slot of
    // either side, so when one side has run out the other still has enough.
    int p = (power + 1) / 2, q = p;
    if (targets.Empty()) {
        FireUnaimed(attribute, power, p);
        return;
    }
    ReleaseCounts counts{};
    DistributeReleaseShots(targets, counts, power, attribute);
    int t = 0, given = 0;
    for (int shot = 0; shot < power; ++shot) {
        C_ObjBase* target = targets[t];
        const bool rightOfTarget = px > target->x;
        if (target->hitW != 0 && HitTest(px, py, {kPointBlankReach, 0}, target->x, target->y, target->Hit())) {
            playerShotPool.SpawnPointBlankShot(attribute, target);
            // A point-blank shot uses up a slot too, though it needs no launch angle.
            if (rightOfTarget && p > 0)
                --p;
            else
                --q;
        } else if ((rightOfTarget && p > 0) || q <= 0) {
            playerShotPool.SpawnHomingShot(attribute, LeftSlot(p--), target);
        } else {
            playerShotPool.SpawnHomingShot(attribute, RightSlot(q--), target);
        }
        // The counts add up to `power` and have no zero before the last target served, so `t`
        // stays in range for every shot.
        if (++given == counts[t]) {
            ++t;
            given = 0;
        }
    }
}

// Measures from the object, not from the player. On null the shot loses its target and flies on
// straight.
C_ObjBase* NearestTarget(const C_ObjBase& object) {
    TargetList& targets = Targets();
    BuildTargetList(targets, object.x, object.y);
    return targets.Empty() ? nullptr : targets[0];
}

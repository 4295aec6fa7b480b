/*
 * Keeps targets sorted by distance through insertion. Begin empties the list and sets the point
 * that Add measures from, so it must run before the hooks add their candidates.
 */
#include "target_list.h"

#include "app/platform/log.h"
#include "world_hooks.h"

void TargetList::Begin(double fromX, double fromY) {
    count_ = 0;
    fromX_ = fromX;
    fromY_ = fromY;
}

void TargetList::Add(C_ObjBase* target) {
    if (count_ == kCapacity) {
        plat::Log("target list full: target dropped");
        return;
    }
    const double dx = target->x - fromX_, dy = target->y - fromY_;
    // The squared distance sorts like the distance itself and saves the root.
    const double key = dx * dx + dy * dy;
    // After every entry that is not farther: ties stay in the order added.
    int at = count_;
    // Adding key 4 to 1, 4, 9 moves only the 9, giving 1, 4, 4, 9.
    while (at > 0 && entries_[at - 1].key > key) {
        entries_[at] = entries_[at - 1];
        --at;
    }
    entries_[at] = {key, target};
    ++count_;
}

void BuildTargetList(TargetList& list, double x, double y) {
    list.Begin(x, y);
    CallHook(worldHooks.listEnemyTargets, list);
    CallHook(worldHooks.listBossTargets, list);
}

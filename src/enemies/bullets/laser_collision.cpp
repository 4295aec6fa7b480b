/*
 * Tests one object against the live lasers in a single pass, marking those it absorbs or erases
 * and reporting a touch by one of the other colour.
 */
#include "laser_routines.h"
#include "world/object_helpers.h"
#include "world/player.h"

bool TestLasersAgainst(const C_ObjBase& o, const HitArea* hitBox, bool eraseAll) {
    const HitArea box = hitBox ? *hitBox : o.Hit();
    bool result = false;
    laserPool.ForEachAlive([&](C_LaserObj& l) {
        // A laser without a hit area touches nothing, whatever its colour.
        if (l.hitW == 0) return;
        if (l.baseColor == o.baseColor || eraseAll) {
            if (!HitTest(l.x, l.y, l.Hit(), o.x, o.y, box)) return;
            l.hitFlag = 1;
            if (eraseAll)
                l.noGauge = true;
            else if (l.absorbable)
                PushPlayer(l.angle);
        } else if (!result) {
            // Uses the object's own hit area, not `box`, so a wide absorbing area does not make it
            // easier to hit.
            result = HitTest(l.x, l.y, l.Hit(), o.x, o.y, o.Hit());
        }
    });
    return result;
}

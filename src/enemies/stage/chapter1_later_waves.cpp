// Chapter 1 after the title: the circling kedama, the closing circles, the
// formations, the large fairies with satellites, the spiral and the columns.
#include "app/platform/random.h"
#include "chapter1.h"

namespace {

// Three kedama spiralling out of the centre, 120 degrees apart.
void SpawnTriple(int group, int colour, double turn) {
    // The turn travels in the speed field, and its sign sets the direction: 3.3 and -3.3 make
    // mirrored groups.
    for (double a : {-90.0, 30.0, 150.0}) zakoPool.SpawnEnemy({group, 5, 3, colour, 150, 0, 0, 0, turn, a, 0});
}

// A closing circle of fairies; n is the step just counted.
void SpawnClosingFairy(int group, int colour, double angleBase, int n) {
    // The draw adds hundredths to a base speed of 5.5, so 100 gives 6.5. The grace of 360 - 15 * n
    // shrinks by the wave's own interval of 15 frames: 345 for the first fairy, 330 for one
    // spawned 15 frames later, both ending on the same frame. Changing the interval in the arming
    // table breaks that.
    const int r = plat::Random(200);
    zakoPool.SpawnEnemy(
        {group, 2, 4, colour, 360 - 15 * n, 210 - 15 * n, 0, 0, (r + 550) / 100.0, angleBase - 15 * n, 0});
}

struct Follower {
    double x, y;
};

// A leader and turrets that die with it.
void SpawnFormation(StageState& s, EnemyParams leader, int colour, std::initializer_list<Follower> followers) {
    const int slot = zakoPool.SpawnEnemy(leader);
    // A negative slot means the leader could not be spawned. The followers still come, but without
    // a parent to die with.
    C_ZakoObj* head = slot >= 0 ? &zakoPool.slots[slot] : nullptr;
    s.waves[leader.group].leader = head;
    for (const Follower& f : followers) {
        const int follower = zakoPool.SpawnEnemy({leader.group, 4, 0, colour, 300, 0, f.x, f.y, 1.5, 90, 0});
        if (head) LinkToParent(follower, head);
    }
}

void SpawnSpiralPair(StageState& s) {
    const int colour = s.waves[30].spawned % 2;
    zakoPool.SpawnEnemy({30, 12, 3, colour, 90, 0, 400, 300, 5, s.spiralAngle, 0});
    zakoPool.SpawnEnemy({30, 12, 3, colour, 90, 0, 400, 300, 5, s.spiralAngle + 180, 0});
    // 20 degrees per step over the wave's 42 steps makes two and a third turns. Chapter1Arming
    // zeroes the angle at frame 5660, before this runs in that frame.
    s.spiralAngle += 20;
}

}  // namespace

void Chapter1LaterWaves(StageState& s) {
    if (StepWave(s, 10)) SpawnTriple(10, 0, 3.3);
    if (StepWave(s, 50)) SpawnTriple(50, 0, -3.3);
    if (StepWave(s, 13)) SpawnTriple(13, 1, 3.3);
    if (StepWave(s, 53)) SpawnTriple(53, 1, -3.3);
    if (StepWave(s, 16)) SpawnClosingFairy(16, 0, 7.5, s.waves[16].spawned);
    // 187.5 is 7.5 plus 180, so this circle starts opposite the one of group 16.
    if (StepWave(s, 18)) SpawnClosingFairy(18, 1, 187.5, s.waves[18].spawned);
    if (s.frame == 4150) {
        SpawnFormation(s, {20, 4, 4, 0, 300, 1, 400, -100, 1.5, 90, 0}, 0,
                       {{310, -150}, {330, -100}, {350, -50}, {400, -30}, {450, -50}, {470, -100}, {490, -150}});
    }
    if (s.frame == 4350) {
        SpawnFormation(s, {21, 4, 4, 1, 300, 1, 300, -100, 1.5, 90, 0}, 1,
                       {{210, -50}, {230, -100}, {250, -150}, {300, -170}, {350, -150}});
        // The mirror image of group 21 about x 400: 300 becomes 500, 210 becomes 590.
        SpawnFormation(s, {22, 4, 4, 1, 300, 1, 500, -100, 1.5, 90, 0}, 1,
                       {{450, -150}, {500, -170}, {550, -150}, {570, -100}, {590, -50}});
    }
    // Grace is counted back from a shared end: 800 at frame 4800, 620 at 4980 and 430 at 5170 all
    // run out at 5600. StepWave stands first in the condition, so the wave is stepped even when
    // the frame test then stops the spawn.
    if (StepWave(s, 25) && s.frame < 5500) zakoPool.SpawnEnemy({25, 8, 5, 0, 5600 - s.frame, 0, 400, 250, 2, -90, 2});
    if (StepWave(s, 26)) zakoPool.SpawnEnemy({26, 8, 5, 1, 5600 - s.frame, 1, 450, 250, 2, -45, 4});
    if (StepWave(s, 27)) zakoPool.SpawnEnemy({27, 8, 5, 1, 5600 - s.frame, 1, 350, 250, 2, -135, 6});
    if (StepWave(s, 28))
        for (double a : {50.0, 130.0, -50.0, -130.0})
            zakoPool.SpawnEnemy({28, 8, 5, 0, 5630 - s.frame, 1, 400, 300, 4, a, 0});
    if (StepWave(s, 30)) SpawnSpiralPair(s);
    // Chapter1Arming has run earlier in the frame, so groups 35 to 37 are already armed when the
    // relay first looks at frame 6330.
    Chapter1Relay(s);
}

// Patterns 10 to 19: the arriving aligner, the centre diver and the spiral
// arm; 13, 16, 17 and 18, the boss's enemies, have a file of their own;
// 10, 14 and 19 are empty.
#include "app/platform/game_math.h"
#include "enemies/bullets/bullet_spawns.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"

namespace {

using namespace patterns;

// patternWork: the arrival age A.
void ArrivingAligner(C_ZakoObj& e) {
    const bool slow = e.patternParam == 1;
    if (e.age == 0) {
        e.scale = 0;
        e.brightness = 80;
        e.itemCount = 40;
        e.patternWork = slow ? 120 : 60;
        SetVelocity(e, slow ? 1.8 : 3.6, e.angle);
    }
    const int arrival = e.patternWork;
    if (e.age < arrival) {
        e.scale += slow ? 0.008 : 0.016;
        if (e.scale > 0.7) e.brightness += 10;
        e.ShowAura(e.scale);
    } else if (e.age == arrival) {
        e.Stop();
        e.scale = 1;
        e.brightness = 255;
        e.ShowAura(1.0);
        e.intangible = false;
    }
    if (difficulty == 0 && Every(e.age, 90, arrival, e.graceFrames))
        SpawnBulletFanAligning(e.x, e.y, 3, e.angle + 180, 15, 3, e.baseColor);
    else if (difficulty == 1 && Every(e.age, 90, arrival, e.graceFrames))
        SpawnBulletFanAligning(e.x, e.y, 5, e.angle + 180, 9, 3, e.baseColor);
    else if (difficulty == 2 && Every(e.age, 60, arrival, e.graceFrames))
        SpawnBulletFanAligning(e.x, e.y, 8, Aim(e), 9, 3, e.baseColor);
    if (Every(e.age, 60, e.graceFrames)) SetVelocity(e, 1, e.angle);
}

void CentreDiver(C_ZakoObj& e) {
    if (e.age == 0) {
        const gm::SineCosine a = SinCosDegrees(e.angle);
        e.intangible = false;
        e.x = 400 + 400 * a.cos;
        e.y = 300 + 400 * a.sin;
        e.MoveTo(30, 400 + 200 * a.cos, 300 + 200 * a.sin);
    }
    if (e.age == 30) e.Stop();
    if (e.age == e.graceFrames) e.MoveTo(45, 400, 300);
    if (difficulty == 2 && e.age == e.graceFrames + 45) Fan(e, 4, 1, Aim(e), 0, 1);
}

// Turns round its spawn point (aux1, aux2) at a radius (`speed`) growing
// by patternParam and an angle turning by patternReal per frame.
void SpiralArm(C_ZakoObj& e) {
    if (e.age == 0) {
        e.scale = 0;
        e.aux1 = e.x;
        e.aux2 = e.y;
    }
    if (e.scale < 1) {
        e.scale += 0.02;
        if (e.scale >= 1) e.intangible = false;
    }
    e.speed += e.patternParam;
    e.angle += e.patternReal;
    const gm::SineCosine u = SinCosDegrees(e.angle);
    e.x = e.aux1 + e.speed * u.cos;
    e.y = e.aux2 + e.speed * u.sin;
}

}  // namespace

const PatternOp kPatterns10To19[10] = {
    nullptr,   ArrivingAligner,    CentreDiver, Decoy,  nullptr,
    SpiralArm, WeightlessFamiliar, Familiar,    Flower, nullptr,
};

// Patterns 46 and 53: the mid-bosses. Plain enemies that glide in, hold the
// portrait panel, switch their attribute on a beat, drift about and run
// 300-frame cycles of attacks until their time is up.
#include "app/platform/game_math.h"
#include "app/sound.h"
#include "bosses/boss.h"
#include "pattern_catalogue.h"
#include "pattern_helpers.h"
#include "world/card_practice.h"
#include "world/hud.h"

namespace {

using namespace patterns;

constexpr int kGlide = 60;
constexpr int kCycle = 300;
constexpr int kFirstSwitch = 180;
constexpr double kLeavingSpeed = 5;

struct MidBoss {
    int portraitRow;
    int switchPeriod;
    double driftMaxY;
    int achievement;
    int card;  // its place in the card history: its time on screen is a card
};
constexpr MidBoss kFanMidBoss{63, 300, 175, 7, kCardFanMidBoss};
constexpr MidBoss kStreamMidBoss{64, 180, 125, 8, kCardStreamMidBoss};

int OtherColour(const C_ZakoObj& e) { return 1 - e.baseColor; }

// What both mid-bosses do around their attacks; true while they may attack.
bool MidBossFrame(C_ZakoObj& e, const MidBoss& m) {
    if (e.age == 0) {
        e.intangible = false;
        e.patternReal = e.speed / kGlide;
        ShowPortrait(kPortraitCutIn, m.portraitRow, 0);
        BeginCard(m.card);
    }
    if (e.age <= kGlide) {
        e.speed -= e.patternReal;
        SetVelocity(e, e.speed, e.angle);
        if (e.age == kGlide) e.Stop();
    }
    if (e.age <= e.graceFrames) {
        if (Every(e.age, m.switchPeriod, kFirstSwitch)) {
            e.baseColor = e.baseColor == 0 ? 1 : 0;
            e.flashFade += 5;
            ShowPortrait(portraitPanel.mode, portraitPanel.row, 1 - portraitPanel.colour);
        }
        if (Every(e.age, kCycle, 210)) e.MoveNear(m.driftMaxY, 60);
        if (Every(e.age, kCycle, 270)) e.Stop();
    }
    if (e.age == e.graceFrames) {
        SetVelocity(e, kLeavingSpeed, e.x > 400 ? -100 : -80);
        ShowPlayerPortrait();
        EndCard(false);
    }
    if (e.life < 1) {
        ShowPlayerPortrait();
        AwardAchievement(m.achievement);
        EndCard(false);
    }
    return e.age < e.graceFrames;
}

// Frames since the last start of a 300-frame cycle begun at `start`; -1 before it.
int CycleFrame(int age, int start) { return age < start ? -1 : (age - start) % kCycle; }

// patternParam: the width of the fans' arms; aimAngle: where the current attack goes.
void WideningFans(C_ZakoObj& e) {
    const int frame = CycleFrame(e.age, 90);
    if (frame == 0) {
        e.patternParam = 1;
        e.aimAngle = Aim(e);
    }
    if (frame < 0 || frame % 3 != 0 || frame / 3 >= PickByDifficulty(10, 12, 15)) return;
    for (double offset : {0.0, 120.0, 240.0}) {
        const double a = e.aimAngle + offset;
        const gm::SineCosine u = SinCosDegrees(a);
        SpawnBulletFanCurving(8, e.x + 20 * u.cos, e.y + 20 * u.sin,
                              e.patternParam, a, 0, 8, 6, e.baseColor);
    }
    ++e.patternParam;
}

// Medium balls that split into ovals aimed at the player, at speeds 3 to 7.
void SplittingBalls(C_ZakoObj& e) {
    const int period = PickByDifficulty(120, 90, 60);
    if (period == 0 || !Every(e.age, period, 90, e.graceFrames)) return;
    const double aim = Aim(e);
    for (double offset : {60.0, -60.0}) {
        for (int k = 3; k <= 7; ++k) {
            const int ball = SpawnBullet(5, kVolleyGrace, kVolleyAppear, e.x, e.y, aim + offset, 3, OtherColour(e));
            AddBulletSplitCommand(ball, 60, 1, 7, OtherColour(e), 999, k, 30);
        }
    }
}

// Eighteen small curvy lasers sweeping from beside the player past it.
void LaserSweep(C_ZakoObj& e) {
    const int frame = CycleFrame(e.age, 210);
    if (frame == 0) e.aimAngle = Aim(e) + 90;
    static constexpr double kSpeeds[3] = {4, 5.5, 7};
    if (frame < 0 || frame % 3 != 0 || frame > 51 || difficulty < 0 || difficulty > 2) return;
    PlayEffect(e.x, 5);
    SpawnCurvyLaserFree(e.x, e.y, e.aimAngle, kSpeeds[difficulty], e.baseColor, false);
    e.aimAngle -= 10;
}

// Short lasers riding on the mid-boss: 1, 3 or 5 round the aim.
void AimedLasers(C_ZakoObj& e) {
    if (CycleFrame(e.age, 285) != 0) return;
    static constexpr double kOffsets[5] = {0, 30, -30, 60, -60};
    const double aim = Aim(e);
    Beam beam;
    beam.scale = 1.0;
    beam.lifetime = 60;
    beam.warning = 30;
    beam.staticBeam = false;
    beam.tied = false;
    const int count = PickByDifficulty(1, 3, 5);
    for (int i = 0; i < count; ++i) {
        beam.angle = aim + kOffsets[i];
        AnchoredLaser(e, beam);
    }
}

// patternParam: the stream source's radius R; patternReal: its angle s.
void SpiralStream(C_ZakoObj& e) {
    if (Every(e.age, 90, 60)) {
        e.patternParam = 50;
        e.aimAngle = Aim(e);
        e.patternReal = e.aimAngle;
    }
    const int ringPeriod = PickByDifficulty(0, 180, 90);
    if (ringPeriod != 0 && Every(e.age, ringPeriod, 60)) {
        const bool wide = difficulty == 2;
        for (double turn : {0.3, -0.3})
            SpawnBulletFanCurving(8, e.x, e.y, wide ? 40 : 36, 0, turn, wide ? 9 : 10, 2, OtherColour(e));
    }
    if (e.age < 60 || (e.age - 60) % 90 > 22) return;
    for (int volley = 0; volley < 2; ++volley) {
        const double r = e.patternParam;
        const gm::SineCosine u = SinCosDegrees(e.patternReal);
        const double sx = e.x + r * u.cos, sy = e.y + r * u.sin;
        SpawnBullet(5, kVolleyGrace, kVolleyAppear, sx, sy, e.aimAngle - 45, 3, OtherColour(e));
        SpawnBullet(5, kVolleyGrace, kVolleyAppear, sx, sy, e.aimAngle, 3, e.baseColor);
        SpawnBullet(5, kVolleyGrace, kVolleyAppear, sx, sy, e.aimAngle + 45, 3, OtherColour(e));
        e.patternReal += 10;
        e.patternParam += 3;
    }
}

}  // namespace

void FanMidBoss(C_ZakoObj& e) {
    if (!MidBossFrame(e, kFanMidBoss)) return;
    WideningFans(e);
    SplittingBalls(e);
    LaserSweep(e);
    AimedLasers(e);
}

void StreamMidBoss(C_ZakoObj& e) {
    if (MidBossFrame(e, kStreamMidBoss)) SpiralStream(e);
}

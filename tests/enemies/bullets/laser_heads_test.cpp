/*
 * Checks the heads of straight lasers through their life: warning, emission of segments,
 * shrinking, fading and death. A test spawns a head, adjusts it by slot index or directly, and
 * runs UpdateAllProcesses, each call being one frame of age; drawing and sound are read back from
 * the headless logs. Fading takes 5 off a blendParam of 255 per frame and so lasts 51 frames.
 */
#include <cmath>

#include "app/flicker.h"
#include "app/platform/draw.h"
#include "app/platform/headless/sound_log.h"
#include "app/sound.h"
#include "enemies/bullets/laser_routines.h"
#include "laser_fixture.h"
#include "world/effects.h"

namespace {

// Ids of the sound effects started since the log was cleared, in order;
// `loads` are the loads of LoadSounds.
std::vector<int> EffectsPlayed(const std::vector<plat::headless::SoundCall>& loads) {
    std::vector<int> ids;
    // Starting an effect shows up in the log as a duplicate of its loaded handle. The handle leads
    // to the load and the load's path to the id; having the duplicates in the outer loop keeps the
    // order of starting.
    for (const auto& copy : plat::headless::SoundCalls("duplicate"))
        for (const auto& load : loads)
            if (load.handle == copy.value)
                for (int id = 0; id < kSoundEffects; ++id)
                    if (load.path == std::string("data\\SE\\") + kEffectNames[id] + ".wav") ids.push_back(id);
    return ids;
}

TEST_F(LaserTest, StraightHeadWarnsEmitsShrinksAndFades) {
    const int h = SpawnLaserHead(false, 400, 100, 90, 1.0, 0, 180);
    SetLaserWarning(h, 60, false);
    C_LaserObj& head = Laser(h);
    int firstEmit = -1, lastEmit = -1, emits = 0, shrinks = 0, firstShrink = -1, fadeStart = -1, deathAge = -1;
    // 300 is only a bound: the head should be gone after 180 + 51 = 231 updates. The age is read
    // before each update, so it names the frame in which a change happened.
    for (int frame = 0; frame < 300 && head.alive; ++frame) {
        const int age = head.age;
        const int before = laserPool.cursor;
        const double scale = head.scale;
        UpdateAllProcesses();
        // Emitting a segment takes a pool slot and moves the cursor, which is how emissions are
        // noticed.
        if (laserPool.cursor != before) {
            ++emits;
            if (firstEmit < 0) firstEmit = age;
            lastEmit = age;
        }
        if (head.scale < scale) {
            ++shrinks;
            if (firstShrink < 0) firstShrink = age;
        }
        if (head.fading && fadeStart < 0) fadeStart = age;
        if (!head.alive) deathAge = age;
    }
    EXPECT_EQ(firstEmit, 60);
    EXPECT_EQ(lastEmit, 179);
    EXPECT_EQ(emits, 120);
    // Nine steps of 0.1, at ages 171 to 179, bring the scale from 1.0 to 0.1. The slot keeps that
    // value after the head has died.
    EXPECT_EQ(firstShrink, 171);
    EXPECT_EQ(shrinks, 9);
    EXPECT_NEAR(head.scale, 0.1, 1e-9);
    EXPECT_EQ(fadeStart, 180);
    EXPECT_EQ(deathAge - fadeStart + 1, 51);
}

TEST_F(LaserTest, WarningLineFadesOverTheWarningOnly) {
    flickerFactor = 1.0;
    const int h = SpawnLaserHead(false, 400, 100, 0, 1.0, 1, 180);
    SetLaserWarning(h, 60, false);
    C_LaserObj& head = Laser(h);
    head.brightness = 120;
    struct Case {
        int age;
        bool line;
        int alpha;
    };
    // The alpha is (60 - age) × 4, from 240 down to 0. At age 60 a line is still drawn, though
    // fully transparent; at 61 there is none.
    for (const Case c : {Case{0, true, 60 * 4}, Case{59, true, 4}, Case{60, true, 0}, Case{61, false, 0}}) {
        head.age = c.age;
        plat::headless::ClearDrawLog();
        // A different brightness beforehand shows that Draw sets the head's own 120 itself.
        plat::SetBrightness(30, 40, 50);  // whatever was drawn before it
        head.Draw();
        const auto& log = plat::headless::DrawLog();
        const bool line = !log.empty() && log.front().op == "line";
        EXPECT_EQ(line, c.line) << "age " << c.age;
        if (!line) continue;
        EXPECT_EQ(log.front().blendParam, c.alpha) << "age " << c.age;
        EXPECT_EQ(log.front().x2, 1400);
        EXPECT_EQ(log.front().color, 0u);  // black for the black attribute
        EXPECT_EQ(log.front().thickness, 20);
        EXPECT_EQ(log.front().brightness, plat::GetColor(120, 120, 120));
    }
}

TEST_F(LaserTest, StaticHeadBuildsAContinuousBeamThatTurnsWithIt) {
    const int h = SpawnLaserHead(false, 400, 100, 90, 1.0, 0, 600);
    SetLaserStaticMode(h);
    C_LaserObj& head = Laser(h);
    // Each frame emits four pieces 24 pixels apart, so successive bursts must lie 4 × 24 = 96
    // pixels apart to leave no gap.
    head.segmentsPerFrame = 4;
    head.AngleOffset() = 1;  // turns 1 degree a frame
    for (int frame = 0; frame < 3; ++frame) UpdateAllProcesses();
    // Three bursts of four: distances 24 .. 288, every 24 pixels, one line.
    std::vector<C_LaserObj*> beam = Pieces(h);
    ASSERT_EQ(beam.size(), 12u);
    std::vector<bool> seen(13, false);
    for (C_LaserObj* s : beam) {
        const double d = std::hypot(s->x - head.x, s->y - head.y);
        const int n = static_cast<int>(std::lround(d / 24));
        // An ASSERT, because n is used as an index into seen. Twelve pieces covering all twelve
        // places also means that no two share one.
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 12);
        EXPECT_NEAR(d, 24.0 * n, 1e-6);
        seen[n] = true;
        // Along the angle the head had when the burst moved, the same for all.
        EXPECT_DOUBLE_EQ(s->angle, beam.front()->angle);
    }
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(seen[n]) << n;
    EXPECT_DOUBLE_EQ(head.angle, 93);
}

TEST_F(LaserTest, AttachedHeadFollowsAndFadesWhenItsParentDies) {
    // The head is given the addresses of these locals and reads them while updating, so they must
    // outlive its updates.
    double ownerX = 300, ownerY = 200;
    bool ownerAlive = true;
    const int h = SpawnLaserHeadAt(45, 1.5, 0, 600, &ownerX, &ownerY);
    SetLaserAnchorAlive(h, &ownerAlive);
    C_LaserObj& head = Laser(h);
    EXPECT_TRUE(head.warnSound);
    ownerX = 320;
    UpdateAllProcesses();
    EXPECT_DOUBLE_EQ(head.x, 320);
    EXPECT_FALSE(head.fading);
    ownerAlive = false;
    UpdateAllProcesses();
    EXPECT_TRUE(head.fading);
    // Fading begins in the same frame that finds the parent dead: 255 - 5.
    EXPECT_EQ(head.blendParam, 250);
}

TEST_F(LaserTest, HeadCommandsTurnAimAndRecolourAtTheirFrames) {
    const int h = SpawnLaserHead(false, 400, 100, 90, 1.0, 0, 600);
    C_LaserObj& head = Laser(h);
    AddLaserTurnCommand(h, 0, 2);
    // Neither this call nor the colour one passes a frame; both take effect at age 120, while the
    // turn runs from age 0.
    AddLaserAngleCommand(h, 30);
    AddLaserColourCommand(h, 1);
    for (int frame = 0; frame < 120; ++frame) UpdateAllProcesses();
    EXPECT_DOUBLE_EQ(head.angle, 90 + 120 * 2);
    EXPECT_EQ(head.baseColor, 0);
    UpdateAllProcesses();  // age 120: set to 30, then the turn of this frame
    EXPECT_DOUBLE_EQ(head.angle, 32);
    EXPECT_EQ(head.color, 1);
    EXPECT_EQ(head.baseColor, 1);
    // The segment of this frame already carries the new colour.
    EXPECT_EQ(Laser(laserPool.cursor - 1).baseColor, 1);
}

TEST_F(LaserTest, FlickerScalesEveryPieceAsItIsDrawn) {
    flickerFactor = 1.1;
    const int sprite = SpawnLaserObject(300, 200, 45, 0, 2.0, 0);
    const int h = SpawnLaserHead(false, 400, 100, 90, 1.0, 1, 600);
    Laser(h).age = 1;  // past its warning of 0 frames: no line
    const int segment = SpawnFlyingSegment(Laser(h));
    Laser(segment).scale = 0.8;
    Laser(segment).blendParam = 200;
    struct Case {
        int index;
        double scale, scaleY;
        int blend, alpha;
    };
    // The head's 0.5 is added after the flicker: 1.0 × 1.1 + 0.5. A segment's first scale starts
    // from a fixed 1.5, and only scaleY follows its own 0.8.
    const Case cases[] = {
        {sprite, 2.2, 2.2, plat::kBlendAdd, 255},
        {h, 1.1 + 0.5, 1.1 + 0.5, plat::kBlendAdd, 255},
        {segment, 1.5 * 1.1, 0.8 * 1.1, plat::kBlendAdd, 200},
    };
    for (const Case& c : cases) {
        plat::headless::ClearDrawLog();
        Laser(c.index).Draw();
        const auto& log = plat::headless::DrawLog();
        ASSERT_EQ(log.size(), 1u) << c.index;
        EXPECT_EQ(log[0].op, "rotated");
        EXPECT_DOUBLE_EQ(log[0].scale, c.scale) << c.index;
        EXPECT_DOUBLE_EQ(log[0].scaleY, c.scaleY) << c.index;
        EXPECT_EQ(log[0].blendMode, c.blend);
        EXPECT_EQ(log[0].blendParam, c.alpha);
    }
    // flickerFactor is a global, so it is put back for the tests that follow.
    flickerFactor = 1.0;
}

TEST_F(LaserTest, WarningEffectAtTheStartSoundAndRippleAtTheEnd) {
    LoadSounds();
    // A copy taken before the log is cleared, because the loads are needed later to name the
    // sounds.
    const auto loads = plat::headless::SoundCalls("load");
    struct Case {
        int warnFrames;
        bool warnSound;
        int startSound;
    };
    for (const Case c : {Case{60, true, 9}, Case{90, false, 9}, Case{120, true, 10}}) {
        SCOPED_TRACE(c.warnFrames);
        ClearAllProcesses();
        EmptyLasers();
        for (C_EffectObj& e : effectPool.slots) e.Kill();
        // The next effect then lands in slot 0, where the swirl is looked up below.
        effectPool.cursor = 0;
        const int h = SpawnLaserHead(c.warnSound, 400, 100, 90, 1.0, 0, 600);
        SetLaserWarning(h, c.warnFrames, true);
        plat::headless::ClearSoundLog();
        UpdateAllProcesses();
        SoundStep();
        EXPECT_EQ(EffectsPlayed(loads), std::vector<int>{c.startSound});
        EXPECT_EQ(effectPool.slots[0].graceFrames, c.warnFrames);  // the swirl, as long as the warning
        for (int age = 1; age < c.warnFrames; ++age) UpdateAllProcesses();
        // SoundStep passes on the sounds requested so far; running it before the clear keeps
        // leftovers of the warning out of the next check.
        SoundStep();
        plat::headless::ClearSoundLog();
        EXPECT_TRUE(Pieces(h).empty());
        UpdateAllProcesses();  // age = warnFrames: the first segment goes out
        SoundStep();
        EXPECT_EQ(EffectsPlayed(loads), c.warnSound ? std::vector<int>{4} : std::vector<int>{});
        int ripples = 0;
        for (const C_EffectObj& e : effectPool.slots)
            ripples += e.alive && e.imageRow == 18 && e.alphaStep == 10 && e.scaleStep == 0.3;
        EXPECT_EQ(ripples, 1);
        EXPECT_EQ(Pieces(h).size(), 1u);
    }
}

TEST_F(LaserTest, FadeAllLasersFadesEveryPieceOut) {
    const int h = SpawnLaserHead(false, 400, 100, 90, 1.0, 0, 600);
    for (int frame = 0; frame < 5; ++frame) UpdateAllProcesses();
    ASSERT_EQ(Pieces(h).size(), 5u);
    FadeAllLasers();
    for (int frame = 0; frame < 51; ++frame) UpdateAllProcesses();
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(LaserTest, SettersAndSpawnsOnAFullPoolDoNothing) {
    // Only the flags are set and no process is registered, so a count above 0 at the end would
    // come from a failed spawn or a setter.
    for (C_LaserObj& l : laserPool.slots) l.alive = true;
    EXPECT_EQ(SpawnLaserHead(true, 400, 100, 90, 1.0, 0, 60), -1);
    EXPECT_EQ(SpawnCurvyLaser(0, 60, false, 400, 100, 90, 3), -1);
    double x = 0, y = 0;
    EXPECT_EQ(SpawnLaserHeadAt(90, 1.0, 0, 60, &x, &y), -1);
    // The indices just outside the pool on either side. -1 is also what a failed spawn returns, so
    // a caller can hand it to these setters unchecked.
    for (int index : {-1, kLaserCapacity}) {
        SetLaserWarning(index, 60, true);
        SetLaserStaticMode(index);
        AddLaserTurnCommand(index, 0, 1);
        AddLaserAngleCommand(index, 0);
        AddLaserColourCommand(index, 1);
    }
    EXPECT_EQ(ProcessCount(), 0);
}

}  // namespace

// The player: controls, switch, volleys, release requests, hits and drawing.
#include <gtest/gtest.h>

#include <vector>

#include "app/platform/draw.h"
#include "app/platform/headless/headless.h"
#include "app/platform/headless/sound_log.h"
#include "hook_recorder.h"
#include "world/object_helpers.h"
#include "world_fixture.h"

namespace {

using PlayerTest = WorldTest;

TEST_F(PlayerTest, MovesAtFullSpeedWithDownAndRightWinningAndStaysInside) {
    struct Case {
        std::initializer_list<Action> held;
        double startX, startY, x, y;
    };
    // The field runs from 190 to 610 across and from 20 to 580 down, which limits the player to
    // 206..594 and 36..564. From x 208 a full step would reach 203 and is stopped at 206.
    const Case cases[] = {
        {{Action::up, Action::down}, 400, 300, 400, 305},
        {{Action::left, Action::right}, 400, 300, 405, 300},
        {{Action::up, Action::left}, 400, 300, 395, 295},  // diagonals are not normalised
        {{Action::up, Action::left}, 208, 38, 206, 36},    // 16 pixels inside the field
        {{Action::down, Action::right}, 592, 562, 594, 564},
    };
    for (const Case& c : cases) {
        player.Kill();
        player.x = c.startX;
        player.y = c.startY;
        input.gameCounts = {};
        Hold(c.held);
        player.Update();
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
    }
}

TEST_F(PlayerTest, SlowSpeedTakesEffectFromTheNextFrameInBothTypes) {
    struct Case {
        int slowType;
        std::vector<bool> slowHeld;  // per frame, while right is held
        std::vector<double> steps;   // pixels moved per frame
    };
    // A frame moves at the speed settled by the frame before. In type 0 the first slow frame still
    // moves 5 and the first frame after letting go still 2. In type 1 the second press, in frame
    // 4, switches slow off, so that frame moves 2 and frame 5 moves 5.
    const Case cases[] = {
        {0, {true, true, false, false}, {5, 2, 2, 5}},
        {1, {true, true, false, true, false}, {5, 2, 2, 2, 5}},  // each press toggles
    };
    for (const Case& c : cases) {
        player.Kill();
        player.slowType = static_cast<std::uint8_t>(c.slowType);
        // A count left over from the previous case would make the slow button look held, and type
        // 1 reacts to a fresh press.
        input.gameCounts = {};
        std::vector<double> steps;
        for (bool slow : c.slowHeld) {
            const double before = player.x;
            if (slow)
                Hold({Action::right, Action::slow});
            else
                Hold({Action::right});
            player.Update();
            steps.push_back(player.x - before);
        }
        EXPECT_EQ(steps, c.steps) << "slow type " << c.slowType;
    }
}

TEST_F(PlayerTest, SwitchShrinksTheBarrierAndPassesThroughNoAttribute) {
    HookRecorder& hooks = HookRecorder::Install();
    Hold({Action::switchAttribute});
    player.Update();
    EXPECT_EQ(player.switchTimer, 15);
    EXPECT_EQ(player.targetAttribute, 1);
    EXPECT_EQ(hooks.switchNotices, 1);

    struct Frame {
        int attribute, barrierW, blend;
    };
    // After frame n the timer is 15 - n and the blend 17 times that: 17 × 14 = 238, back to 255 at
    // the end. The old attribute lasts down to timer 9, none holds at 8 and 7, and the new one
    // starts at 6. The widths fit a scale that falls by 0.15 a frame: 35 × 0.85 = 29.75, cut to
    // 29.
    const Frame expected[15] = {{0, 29, 238}, {0, 24, 221}, {0, 19, 204}, {0, 14, 187}, {0, 8, 170},
                                {0, 3, 153},  {2, 0, 136},  {2, 0, 119},  {1, 3, 102},  {1, 8, 85},
                                {1, 14, 68},  {1, 19, 51},  {1, 24, 34},  {1, 29, 17},  {1, 35, 255}};
    for (int frame = 0; frame < 15; ++frame) {
        Hold({Action::switchAttribute, Action::shotForward});  // held on: no second switch
        player.Update();
        EXPECT_EQ(player.Attribute(), expected[frame].attribute) << "frame " << frame + 1;
        EXPECT_EQ(player.barrierHitW, expected[frame].barrierW) << "frame " << frame + 1;
        EXPECT_EQ(player.blendParam, expected[frame].blend) << "frame " << frame + 1;
        // The held shot waits for the switch; the volley comes on the frame it ends.
        EXPECT_EQ(LiveCount(playerShotPool), frame < 14 ? 0 : 5) << "frame " << frame + 1;
    }
    // kNoAttribute as the target marks that no switch is under way.
    EXPECT_EQ(player.targetAttribute, kNoAttribute);
    EXPECT_EQ(player.switchTimer, 0);
    EXPECT_EQ(hooks.switchNotices, 1);
}

TEST_F(PlayerTest, VolleysFanAtNormalSpeedAndRunStraightWhenSlow) {
    struct Shot {
        double dx, dy, angle;
    };
    struct Case {
        std::initializer_list<Action> held;
        Shot shots[5];
    };
    // The outer pair starts 50 pixels to each side, where the ghosts are drawn. Slow makes all
    // five parallel and moves the inner pair from 10 out to 25. It does so in the frame the button
    // goes down, although movement slows one frame later.
    const Case cases[] = {
        {{Action::shotForward}, {{-10, 0, -100}, {0, -10, -90}, {10, 0, -80}, {-50, 0, -105}, {50, 0, -75}}},
        {{Action::shotBackward}, {{-10, 0, 100}, {0, 10, 90}, {10, 0, 80}, {-50, 0, 105}, {50, 0, 75}}},
        {{Action::shotForward, Action::shotBackward},  // forward wins
         {{-10, 0, -100}, {0, -10, -90}, {10, 0, -80}, {-50, 0, -105}, {50, 0, -75}}},
        {{Action::shotForward, Action::slow}, {{-25, 0, -90}, {0, -10, -90}, {25, 0, -90}, {-50, 0, -90}, {50, 0, -90}}},
    };
    for (const Case& c : cases) {
        ClearAllProcesses();
        // With the cursor back at 0 and the old shots cleared, the five shots land in slots 0 to 4
        // in firing order, which the loop below relies on.
        playerShotPool.cursor = 0;
        player.Kill();
        // A cooldown left by the previous case's volley would hold this one back.
        player.shotCooldown = 0;
        noAttack = true;
        input.gameCounts = {};
        Hold(c.held);
        player.Update();
        ASSERT_EQ(LiveCount(playerShotPool), 5);
        for (int i = 0; i < 5; ++i) {
            const C_PShotObj& shot = playerShotPool.slots[i];
            // Just the player is updated, so the shots are still where they were spawned.
            EXPECT_EQ(shot.x - player.x, c.shots[i].dx) << i;
            EXPECT_EQ(shot.y - player.y, c.shots[i].dy) << i;
            EXPECT_EQ(shot.angle, c.shots[i].angle) << i;
            EXPECT_EQ(shot.damage, 1);
            EXPECT_EQ(shot.baseColor, 0);
        }
        EXPECT_FALSE(noAttack);
    }
}

TEST_F(PlayerTest, HeldShotFiresAVolleyEveryFourthFrame) {
    std::vector<int> volleys;
    for (int frame = 1; frame <= 12; ++frame) {
        const int before = LiveCount(playerShotPool);
        Hold({Action::shotForward});
        player.Update();
        // The shots themselves are not updated and so none dies, which makes a rise in the live
        // count a sure sign of a new volley.
        if (LiveCount(playerShotPool) > before) volleys.push_back(frame);
    }
    EXPECT_EQ(volleys, (std::vector<int>{1, 5, 9}));
}

TEST_F(PlayerTest, ReleaseSpendsWholeThirtiesOnAFreshPress) {
    struct Case {
        int gauge, releaseCounter, switchTimer;
        int gaugeAfter;
        std::vector<int> release;  // attribute, power
    };
    // The power is the gauge divided by 30 and the remainder stays: 95 / 30 = 3, leaving 5. At 29
    // nothing is released and the gauge is kept.
    const Case cases[] = {
        {29, 1, 0, 29, {}},
        {95, 1, 0, 5, {0, 3}},
        {95, 2, 0, 95, {}},        // held, not pressed
        {360, 1, 0, 0, {0, 12}},
        {30, 1, 9, 0, {1, 1}},     // mid-switch, attribute none: the target's attribute
    };
    for (const Case& c : cases) {
        HookRecorder& hooks = HookRecorder::Install();
        player.Kill();
        player.shotCooldown = 99;
        if (c.switchTimer) {
            // Update counts the timer down before it handles the release, so 9 becomes 8, the
            // first step at which the player has no attribute.
            player.switchTimer = c.switchTimer;
            player.targetAttribute = 1;
        }
        releaseGauge = c.gauge;
        currentRecord.releases = 0;
        noAttack = true;
        plat::headless::ClearSoundLog();
        // With the other button counts cleared no volley fires, so noAttack can change through the
        // release alone.
        input.gameCounts = {};
        input.gameCounts[Action::release] = c.releaseCounter;
        player.Update();
        EXPECT_EQ(releaseGauge, c.gaugeAfter) << c.gauge;
        EXPECT_EQ(hooks.releases, c.release) << c.gauge;
        const bool released = !c.release.empty();
        EXPECT_EQ(hooks.flashes, released ? 1 : 0);
        // The record counts the thirties spent, not the presses: one press at 95 adds 3.
        EXPECT_EQ(currentRecord.releases, released ? c.release[1] : 0);
        EXPECT_EQ(noAttack, !released);
    }
}

TEST_F(PlayerTest, HitsCostLivesAndBlossomsUnlessGuarded) {
    struct Case {
        int lives, sakura;
        bool invincible;
        int invulnerable;
        int livesAfter, hits, sakuraAfter, spilled;
        bool lost;
    };
    // The spill does not depend on how many blossoms are lost: 50 becomes 45 and 1 becomes 0, yet
    // both throw out 200 items. A hit at 0 lives takes the counter to -1 and ends the game
    // instead, with no blossoms lost and Update answering false.
    const Case cases[] = {
        {2, 50, false, 0, 1, 1, 45, 200, false},
        {2, 1, false, 0, 1, 1, 0, 200, false},
        {2, 0, false, 0, 1, 1, 0, 0, false},   // nothing to spill
        {99, 50, false, 0, 99, 1, 45, 200, false},  // unlimited: the hit still counts
        {2, 50, true, 0, 2, 0, 50, 0, false},
        {2, 50, false, 10, 2, 0, 50, 0, false},     // invulnerable: costs nothing
        {0, 50, false, 0, -1, 1, 50, 0, true},
    };
    for (const Case& c : cases) {
        HookRecorder& hooks = HookRecorder::Install();
        hooks.bulletsHit = true;
        // Items spilled by the previous case have to go first, as LiveCount would add them to this
        // case's 200.
        ClearAllProcesses();
        itemPool.cursor = 0;
        player.Kill();
        player.invincible = c.invincible;
        player.invulnerableTimer = c.invulnerable;
        lives = c.lives;
        currentRecord = StageRecord{};
        currentRecord.sakura = c.sakura;
        const bool alive = player.Update();
        EXPECT_EQ(lives, c.livesAfter) << c.lives << " lives, " << c.sakura << " blossoms";
        EXPECT_EQ(currentRecord.hitsTaken, c.hits);
        EXPECT_EQ(currentRecord.sakura, c.sakuraAfter);
        EXPECT_EQ(LiveCount(itemPool), c.spilled);
        EXPECT_EQ(hooks.bulletPasses, 1);  // absorbing goes on while invulnerable
        EXPECT_EQ(alive, !c.lost);
        EXPECT_EQ(hooks.gameOvers, c.lost ? 1 : 0);
        EXPECT_EQ(hooks.petals, c.lost ? 100 : 0);
        // An invincible player's hit costs nothing but still starts the guard time, so that row
        // expects 149 too. The row that began with 10 is left out because its timer was already
        // running.
        if (c.invulnerable == 0) {
            EXPECT_EQ(player.invulnerableTimer, c.lost ? 9998 : 149);
        }
    }
}

TEST_F(PlayerTest, BodyContactIsTestedOnlyWhileVulnerable) {
    HookRecorder& hooks = HookRecorder::Install();
    hooks.enemiesHit = true;
    player.Update();
    EXPECT_EQ(hooks.enemyPasses, 1);
    EXPECT_EQ(lives, 1);
    // The first contact cost a life and started the guard time, so this update skips the enemy
    // test altogether, unlike the bullet pass, which goes on.
    player.Update();
    EXPECT_EQ(hooks.enemyPasses, 1);
    EXPECT_EQ(lives, 1);
}

TEST_F(PlayerTest, AutomaticMovementOverridesTheControlsAndStops) {
    player.vx = 2;
    player.vy = -1;
    // The age is the number of automatic frames left. Three of them give 400 + 3 × 2 = 406 and 500
    // - 3 = 497, with the held left button ignored, and the last one also clears the speed.
    player.age = 3;
    for (int i = 0; i < 3; ++i) {
        Hold({Action::left});
        player.Update();
    }
    EXPECT_EQ(player.x, 406);
    EXPECT_EQ(player.y, 497);
    EXPECT_EQ(player.vx, 0);
    Hold({Action::left});
    player.Update();
    EXPECT_EQ(player.x, 401);  // the controls are back
}

TEST_F(PlayerTest, BarrierTurnsWithTheAttributeAndWraps) {
    struct Case {
        int attribute, target, angle, after;
    };
    // Attribute 0 turns by +5 and attribute 1 by -5. Going past 360 lands on 0 and going below 0
    // lands on 360, so both values occur. A target equal to the current attribute stops the
    // turning.
    const Case cases[] = {{0, 2, 100, 105}, {0, 2, 360, 0}, {1, 2, 100, 95}, {1, 2, 0, 360},
                          {1, 1, 100, 100}, {0, 0, 100, 100}};  // the second half of a switch: still
    for (const Case& c : cases) {
        player.Kill();
        player.baseColor = c.attribute;
        player.targetAttribute = c.target;
        player.barrierAngle = c.angle;
        player.Update();
        EXPECT_EQ(player.barrierAngle, c.after) << c.attribute << " to " << c.target;
    }
}

// The draw calls of one Draw.
std::vector<plat::headless::DrawCall> Drawn() {
    // The log is emptied first so that it holds this Draw alone. Returning by value lets a caller
    // keep one picture while drawing the next.
    plat::headless::ClearDrawLog();
    player.Draw();
    return plat::headless::DrawLog();
}

TEST_F(PlayerTest, SteadyPictureIsBodyGhostsAndTenBarrierImages) {
    player.barrierAngle = 40;
    player.vx = -5;  // moving left, facing forward
    const auto calls = Drawn();
    // One body, two ghosts and ten barrier images make 13, in that order, and the indexes below
    // depend on it.
    ASSERT_EQ(calls.size(), 13u);
    EXPECT_EQ(calls[0].handle, GetAnimHandle(kPlayerAnimSet, 2, 0, 0));
    EXPECT_EQ(calls[0].blendMode, plat::kBlendAlpha);
    EXPECT_EQ(calls[1].x, player.x - 50);
    EXPECT_EQ(calls[2].x, player.x + 50);
    EXPECT_EQ(calls[1].handle, GetAnimHandle(kGhostAnimSet, 0, 0, 0));
    for (int k = 0; k < 10; ++k) {
        const auto& barrier = calls[3 + k];
        EXPECT_EQ(barrier.handle, GetImageHandle(kBarrierRow, 0, 0));
        EXPECT_EQ(barrier.blendMode, plat::kBlendAdd);
        // The images fade along the trail from 150 down to 150 - 15 × 9 = 15.
        EXPECT_EQ(barrier.blendParam, 150 - 15 * k);
        EXPECT_DOUBLE_EQ(barrier.angle, (40 - 10 * k) * kDegToRad);  // white: step -5, k = 0, 2, ..., 18
    }
    // 149 leaves 2 when divided by 3 and hides the whole picture, ghosts and barrier included. 147
    // divides evenly and shows it.
    player.invulnerableTimer = 149;
    EXPECT_TRUE(Drawn().empty());  // one frame in three
    player.invulnerableTimer = 147;
    EXPECT_EQ(Drawn().size(), 13u);
}

TEST_F(PlayerTest, SwitchingPictureCrossFadesTheTablesCell) {
    struct Case {
        int target, direction, timer, cell;
    };
    const Case cases[] = {{1, kForward, 14, 1}, {1, kBackward, 8, 0}, {0, kForward, 5, 2}, {0, kBackward, 12, 1},
                          {1, kForward, 1, 5}};
    for (const Case& c : cases) {
        player.Kill();
        player.baseColor = 1 - c.target;
        player.targetAttribute = c.target;
        player.shotDirection = c.direction;
        player.switchTimer = c.timer;
        // Draw reads the blend without working it out, so the test sets the value Update would
        // have left for this timer, 17 per remaining frame.
        player.blendParam = 17 * c.timer;
        player.barrierScale = 0.4;
        player.barrierAngle = 30;
        const auto calls = Drawn();
        // Body and ghosts are drawn in both attributes during a switch: 2 bodies, 4 ghosts and 10
        // barrier images make 16.
        ASSERT_EQ(calls.size(), 16u);
        const int old = 1 - c.target;
        EXPECT_EQ(calls[0].handle, GetAnimHandle(kPlayerAnimSet, 3, c.cell, c.target)) << c.timer;
        // The two bodies' blends add up to 255. At timer 14 the new one has 17 and the old one
        // 238.
        EXPECT_EQ(calls[0].blendParam, 255 - 17 * c.timer);
        EXPECT_EQ(calls[1].handle, GetAnimHandle(kPlayerAnimSet, 3, c.cell, old));
        EXPECT_EQ(calls[1].blendParam, 17 * c.timer);
        EXPECT_EQ(calls[2].blendMode, plat::kBlendAdd);
        EXPECT_EQ(calls[4].blendMode, plat::kBlendAlpha);
        EXPECT_EQ(calls[4].handle, GetAnimHandle(kGhostAnimSet, 0, 0, old));
        // The direction follows the target: toward 1 the images stand at 30, 25, 20 and so on,
        // toward 0 at 30, 35, 40. They are 5 degrees apart, where the steady picture has 10.
        const int step = c.target == 1 ? 5 : -5;
        for (int k = 0; k < 10; ++k) {
            const auto& barrier = calls[6 + k];
            // The barrier changes its image between timers 8 and 7, in the middle of the two steps
            // where the player has no attribute, so there is no gap in the drawing.
            EXPECT_EQ(barrier.handle, GetImageHandle(kBarrierRow, 0, c.timer >= 8 ? old : c.target));
            EXPECT_EQ(barrier.scale, 0.4);
            EXPECT_DOUBLE_EQ(barrier.angle, (30 - k * step) * kDegToRad);
        }
    }
}

}  // namespace

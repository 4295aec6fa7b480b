#pragma once
// Everything that creates enemy bullets: one bullet, fans, rings, fans of
// several speeds and the variants that attach timed commands. A spawn that
// finds the pool full skips its bullet; the others keep their places.
#include <cstdint>

#include "bullet_commands.h"

struct BulletParams {
    std::int32_t type = 0;
    std::int32_t grace = 0;   // age up to which leaving the field is no death
    std::int32_t appear = 0;  // frames of the appear animation
    double x = 0, y = 0;
    double angle = 0;
    double speed = 0;
    std::int32_t colour = 0;
};

constexpr int kVolleyGrace = 30;
constexpr int kVolleyAppear = 15;

// The pool index, or -1 when the pool is full.
int SpawnBullet(const BulletParams& params);
int SpawnBullet(int type, int grace, int appear, double x, double y, double angle, double speed, int colour);
// `count` bullets `spacing` degrees apart around `centre`; 2.5 makes three.
void SpawnBulletFan(int type, int grace, int appear, double x, double y, double count, double centre,
                    double spacing, double speed, int colour);
void SpawnBulletRing(int type, double x, double y, double count, double start, double speed, int colour);
// Each direction of the fan at `rows` speeds, base, base + step, ...
void SpawnBulletFanRows(int type, int colour, double x, double y, double count, double rows, double centre,
                        double spacing, double baseSpeed, double speedStep);
void SpawnBulletFanWithList(int listId, int type, int colour, double x, double y, double count, double centre,
                            double spacing, double speed);
void SpawnBulletRingWithList(int listId, int type, int colour, int grace, double x, double y, double count,
                             double start, double speed);
// Rice bullets that fly parallel along `centre` after one second.
void SpawnBulletFanAligning(double x, double y, double count, double centre, double spacing, double speed,
                            int colour);
// A fan that curls by `turnRate` degrees per frame from its first frame.
void SpawnBulletFanCurving(int type, double x, double y, double count, double centre, double turnRate,
                           double spacing, double speed, int colour);

// Commands for one live bullet; an index outside the pool is ignored.
void AddBulletAngleCommand(int index, int frame, double angle);
void AddBulletSpeedCommand(int index, int frame, double speed);
void AddBulletTurnCommand(int index, int frame, double turnRate);
// The bullet bursts into a fan and vanishes.
void AddBulletSplitCommand(int index, int frame, int count, int type, int colour, double angle, double speed,
                           double spacing);
// The bullet's commands become a copy of the list of `listId`.
void AttachCommandList(int index, int listId);

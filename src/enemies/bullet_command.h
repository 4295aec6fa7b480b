#pragma once
// Timed commands carried by bullets and lasers: when the object's age reaches
// `frame`, the command changes its heading, speed, turning, acceleration or
// colour, makes it bounce, or bursts it into a fan of new bullets.
#include "world/obj_base.h"

// Stand-ins a command may carry instead of a real value.
constexpr double AIM_AT_PLAYER = 999;
constexpr double SAME_AS_PARENT = 286331153;   // 0x11111111
constexpr int OPPOSITE_COLOUR = 572662306;     // 0x22222222
constexpr double RANDOM_ANGLE = 858993459;     // 0x33333333

enum CommandKind : int {
    kSetAngle = 0,
    kSetSpeed = 1,
    kSetTurnRate = 2,
    kSetAcceleration = 3,
    kSetColour = 4,
    kSpawnFan = 5,
    kBounce = 6,
};

struct BulletCommand {
    int kind = 0;
    int frame = 0;
    double value = 0;  // kinds 0, 1, 2, 3 and 6
    // The fan of kind 5.
    int count = 0;
    double angle = 0;
    double speed = 0;
    double spacing = 0;
    int type = 0;
    int colour = 0;  // also kind 4
    bool vanish = false;
    int listId = -1;
};

// Kinds 0 to 4, which touch only the fields every object has (the first
// auxiliary double is the acceleration, the second the turn rate). False
// for the kinds the object's own class must carry out.
bool ApplyCommand(C_ObjBase& object, const BulletCommand& command);

#pragma once
// Timed commands: small records attached to a bullet or a laser that change
// its course, colour or walls, or burst it into a new fan, on the frame its
// age reaches theirs. Lists of them can be registered once under an id and
// copied onto every bullet of a volley.
#include <cstdint>
#include <vector>

#include "world/obj_base.h"

enum BulletCommandKind : std::int32_t {
    kCommandAngle = 0,   // value: degrees, or AIM_AT_PLAYER
    kCommandSpeed = 1,   // value: pixels per frame
    kCommandTurn = 2,    // value: angular velocity, degrees per frame
    kCommandAccel = 3,   // value: pixels per frame per frame
    kCommandColour = 4,  // colour
    kCommandSpawn = 5,   // a fan from where the object stands
    kCommandBounce = 6,  // value: wall reflections
};

// Operands that are resolved when the command fires.
constexpr double AIM_AT_PLAYER = 999;
constexpr std::int32_t SAME_AS_PARENT = 0x11111111;
constexpr std::int32_t OPPOSITE_COLOUR = 0x22222222;
constexpr std::int32_t RANDOM_ANGLE = 0x33333333;

struct BulletCommand {
    std::int32_t kind = 0;
    std::int32_t frame = 0;  // the age at which it fires
    double value = 0;
    std::int32_t count = 0;
    double angle = 0;
    double speed = 0;
    double spacing = 0;
    std::int32_t type = 0;
    std::int32_t colour = 0;
    bool vanish = false;  // the object dies once its fan is out
    std::int32_t listId = -1;
};

using CommandList = std::vector<BulletCommand>;

// A kind-5 command: a fan of `count` bullets from the object, without a list.
BulletCommand MakeSpawnCommand(int frame, int count, int type, int colour, bool vanish, double angle, double speed,
                               double spacing);

// Makes a bouncing object of a bullet; lasers have none.
using BounceRoutine = void (*)(C_ObjBase& object, int bounces);

// Adds every command of the list to the state digest.
void HashCommands(StateHash& h, const CommandList& commands);

// Every command whose frame is the object's age, in list order.
void RunDueCommands(C_ObjBase& object, const CommandList& commands, BounceRoutine bounce);

// Empties (or creates) the list of `listId`; answers the id.
int BeginCommandList(int listId);
// Adds every registered list, by id, to the state digest.
void HashCommandLists(StateHash& h);
// Forgets every list (the world reset): a game finds none its script has not begun.
void ClearCommandLists();
// The list of `listId`, created empty when there is none.
CommandList& GetCommandList(int listId);
void AddListAngleCommand(int listId, int frame, double angle);
void AddListSpeedCommand(int listId, int frame, double speed);
void AddListAccelCommand(int listId, int frame, double acceleration);
void AddListSpawnCommand(int listId, int frame, int count, int type, int colour, bool vanish, double angle,
                         double speed, double spacing);
void AddListBounceCommand(int listId, int bounces);

/*
 * Keeps numbered lists of timed commands and carries them out on the objects that hold them. A
 * pattern empties a list with BeginCommandList and fills it through the AddList functions.
 * RunDueCommands then compares each command's frame with the object's age and hands the matches to
 * Apply, which changes the object or spawns a fan. Bouncing is left to a routine passed in by the
 * caller. The registry is shared by all users, and its whole content can be hashed.
 */
#include "bullet_commands.h"

#include <map>

#include "app/platform/random.h"
#include "bullet_spawns.h"
#include "world/object_helpers.h"
#include "world/state_hash.h"

namespace {

std::map<int, CommandList>& Registry() {
    static std::map<int, CommandList> lists;
    return lists;
}

// The fan of a spawn command, its operands resolved in this order.
void SpawnFanFrom(const C_ObjBase& o, const BulletCommand& c) {
    double angle = c.angle;
    if (angle == AIM_AT_PLAYER)
        angle = AngleToPlayer(o);
    else if (angle == SAME_AS_PARENT)
        angle = o.angle;
    else if (angle == RANDOM_ANGLE)
        angle = plat::Random(36000) / 100.0;
    const double speed = c.speed == SAME_AS_PARENT ? o.speed : c.speed;
    int colour = c.colour;
    if (colour == SAME_AS_PARENT)
        colour = o.baseColor;
    else if (colour == OPPOSITE_COLOUR)
        colour = 1 - o.baseColor;
    // -1 means the new bullets carry no list; any other number gives them that one.
    if (c.listId == -1)
        SpawnBulletFan(c.type, kVolleyGrace, kVolleyAppear, o.x, o.y, c.count, angle, c.spacing, speed, colour);
    else
        SpawnBulletFanWithList(c.listId, c.type, colour, o.x, o.y, c.count, angle, c.spacing, speed);
}

void Apply(C_ObjBase& o, const BulletCommand& c, BounceRoutine bounce) {
    switch (c.kind) {
        case kCommandAngle:
            o.angle = c.value == AIM_AT_PLAYER ? AngleToPlayer(o) : c.value;
            SetHeading(o);
            break;
        case kCommandSpeed:
            o.speed = c.value;
            SetHeading(o);
            break;
        case kCommandTurn:
            o.aux2 = c.value;
            break;
        case kCommandAccel:
            o.aux1 = c.value;
            break;
        case kCommandColour:
            // Both fields change, so a later spawn with SAME_AS_PARENT or OPPOSITE_COLOUR goes by
            // the new colour.
            o.color = o.baseColor = c.colour;
            break;
        case kCommandSpawn:
            SpawnFanFrom(o, c);
            // Only now, so that the new bullets never take this one's slot.
            if (c.vanish) o.alive = false;
            break;
        case kCommandBounce:
            if (bounce) bounce(o, static_cast<int>(c.value));
            break;
        default:
            break;
    }
}

void Append(int listId, const BulletCommand& command) { GetCommandList(listId).push_back(command); }

}  // namespace

// The frame must equal the age exactly, so an age that is skipped loses its commands. Those due on
// the same frame run in the order they were added.
void RunDueCommands(C_ObjBase& object, const CommandList& commands, BounceRoutine bounce) {
    // By index, re-reading the length: a second split in one frame may let a
    // new bullet take this very slot and replace its commands.
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].frame == object.age) Apply(object, commands[i], bounce);
}

void HashCommands(StateHash& h, const CommandList& commands) {
    h.Add(commands.size());
    for (const BulletCommand& c : commands) {
        // With the flag below, these two loops cover every field of BulletCommand; a new field has
        // to be added here too.
        for (const std::int32_t v : {c.kind, c.frame, c.count, c.type, c.colour, c.listId}) h.Add(v);
        for (const double v : {c.value, c.angle, c.speed, c.spacing}) h.Add(v);
        h.Add(c.vanish);
    }
}

int BeginCommandList(int listId) {
    Registry()[listId].clear();
    return listId;
}

void HashCommandLists(StateHash& h) {
    h.Add(Registry().size());
    // std::map walks its ids in ascending order, so the hash does not depend on which list was
    // created first.
    for (const auto& [id, list] : Registry()) {
        h.Add(id);
        HashCommands(h, list);
    }
}

void ClearCommandLists() { Registry().clear(); }

// Asking for an unknown id creates an empty list, which also changes the hash. The reference lasts
// until ClearCommandLists.
CommandList& GetCommandList(int listId) { return Registry()[listId]; }

void AddListAngleCommand(int listId, int frame, double angle) {
    Append(listId, {.kind = kCommandAngle, .frame = frame, .value = angle});
}

void AddListSpeedCommand(int listId, int frame, double speed) {
    Append(listId, {.kind = kCommandSpeed, .frame = frame, .value = speed});
}

void AddListAccelCommand(int listId, int frame, double acceleration) {
    Append(listId, {.kind = kCommandAccel, .frame = frame, .value = acceleration});
}

BulletCommand MakeSpawnCommand(int frame, int count, int type, int colour, bool vanish, double angle, double speed,
                               double spacing) {
    return {.kind = kCommandSpawn,
            .frame = frame,
            .count = count,
            .angle = angle,
            .speed = speed,
            .spacing = spacing,
            .type = type,
            .colour = colour,
            .vanish = vanish,
            .listId = -1};
}

void AddListSpawnCommand(int listId, int frame, int count, int type, int colour, bool vanish, double angle,
                         double speed, double spacing) {
    Append(listId, MakeSpawnCommand(frame, count, type, colour, vanish, angle, speed, spacing));
}

void AddListBounceCommand(int listId, int bounces) {
    // The count travels in the double `value`, and Apply casts it back to int for the bounce
    // routine.
    Append(listId, {.kind = kCommandBounce, .frame = 0, .value = static_cast<double>(bounces)});
}

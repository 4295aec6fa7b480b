#pragma once
// A release turns the spent gauge into homing shots spread over the nearest
// enemies: each gets just enough to die, the spare shots go round again.
#include <array>

#include "obj_base.h"
#include "target_list.h"

constexpr int kMaxReleasePower = 12;  // a full gauge
constexpr int kPointBlankReach = 35;  // targets this close are hit in place

using ReleaseCounts = std::array<int, kMaxReleasePower>;

// `power` shots of `attribute` from the player (the gauge is already spent).
void Release(int attribute, int power);
// Shots per target of `targets`, nearest first, added onto `counts`.
void DistributeReleaseShots(const TargetList& targets, ReleaseCounts& counts, int power, int attribute);
// The nearest enemy or boss a shot at `object` could home on, or null.
C_ObjBase* NearestTarget(const C_ObjBase& object);

#pragma once
// How menus read the live input: a fresh press, and the cursor moves over a
// range with wrapping (held arrows repeat).
#include "app/input.h"

inline bool Pressed(Action action) { return input.counts[action] == 1; }

inline bool MoveWithUpDown(int min, int max, int& value) {
    return MoveCursor(min, input.counts[Action::up], max, input.counts[Action::down], value, 1);
}

inline bool MoveWithLeftRight(int min, int max, int& value, int step = 1) {
    return MoveCursor(min, input.counts[Action::left], max, input.counts[Action::right], value, step);
}

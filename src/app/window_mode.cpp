/*
 * Holds the window mode as one shared global, initially zero.
 */
#include "window_mode.h"

int windowMode = 0;

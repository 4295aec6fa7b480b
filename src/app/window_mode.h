#pragma once
// The mode the window is in now: 0 full screen, 1 windowed. Set at start-up,
// compared against the stored setting when the options are left.
extern int windowMode;

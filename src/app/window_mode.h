#pragma once
// The mode the window is in now: 0 full screen, 1 windowed. Set at start-up,
// compared against the stored setting when the options are left.
extern int windowMode;

// Puts the window in `mode` at once; the platform drops its pictures with
// the mode, so they load again.
void SwitchWindowMode(int mode);
// Alt+Enter: the other mode, kept in the settings as if chosen in the options.
void SwitchWindowModeOnRequest();

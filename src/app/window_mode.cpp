/*
 * Keeps the platform window, `windowMode` and the loaded pictures in step when the mode changes.
 */
#include "window_mode.h"

#include "app/platform/window.h"
#include "resources.h"
#include "system_data.h"

int windowMode = 0;

void SwitchWindowMode(int mode) {
    plat::SetWindowed(mode == 1);
    windowMode = mode;
    ReloadResourcesAfterModeChange();
}

void SwitchWindowModeOnRequest() {
    if (!plat::TakeWindowModeSwitch()) return;
    // Any mode other than 0 goes to full screen.
    const int mode = windowMode == 0 ? 1 : 0;
    if (systemData) systemData->screenMode = mode;
    SwitchWindowMode(mode);
}

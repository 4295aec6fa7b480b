#pragma once
// Window, graphics mode and the platform's lifetime.

namespace plat {

void SetWindowIcon(int resourceId);       // 101 is the game's icon (data/icon.png)
void SetWindowTitle(const char* cp932);
void SetGraphMode(int width, int height, int colorBits, int refreshRate);
// Valid before and after Init; after Init it switches at once.
void SetWindowed(bool windowed);
bool IsWindowed();
void SetLogFileEnabled(bool enabled);

int Init();  // 0 on success, -1 on failure (the reason is logged)
void End();
// Handles pending window messages; nonzero once the system asked us to quit.
int ProcessMessages();
// True once for each Alt+Enter: the player asks for the other of full screen
// and window. The Enter of it reaches no game input while it is held.
bool TakeWindowModeSwitch();
// True when Flip waits for the display's vertical retrace, which then paces
// the frames instead of the game's timer.
bool FlipWaitsForRetrace();
// False where no frame is ever shown (a quiet headless run): drawing that only
// makes pictures, and keeps no state of the game, may then be left out.
bool FramesShown();

}  // namespace plat

#pragma once
// The program: start-up, one loop pass per frame, shutdown.

#include "app/flicker.h"
#include "app/system_data.h"
#include "app/window_mode.h"

#include <string>

// Answers the exit status: 0 after a normal end or a cancelled screen
// question, -1 when the platform cannot start. A `replayFile` is played at
// once instead of the boot splash.
int GameMain(const std::string& replayFile = {});

// The pieces of GameMain, for tests that drive the game frame by frame.
// StartUp answers false when the program should end at once with `status`.
bool StartUp(int* status);
// The two halves of StartUp after the settings and the screen question, for
// programs that play on a settings record of their own and write no files:
// the platform with the data archive (false when it cannot start), then the
// hooks, the scene system on `settings` and every resource.
bool StartPlatform();
void StartGameSystems(SystemData& settings);
void RunFrame();
// RunFrame is these two around the pacing sleep: the frame's work, then the
// frame-rate text and the flip.
void RunFrameUpToPacing();
void FinishFrame();
// The score frame, the field and its objects, the running event and the HUD.
void DrawPlayField();
void ShutDown();

// Runs the scheduled transition once its delay has run out.
void RunPendingTransition();

#pragma once
// `zeltavo FILE`: the replay in FILE plays as the replay browser plays a
// slot's; a file that cannot be read leaves its log line and opens the title.
#include <string>

// After StartUp, instead of the boot splash.
void PlayReplayArgument(const std::string& path);

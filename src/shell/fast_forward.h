#pragma once
// Watching a replay at 4×: while the viewer holds the fast-forward key, each
// shown frame runs this many game frames, the unseen ones silent.
constexpr int kFastForwardFrames = 4;

// The key is held and a replay is playing, not held still by a dialog. Live
// play never fast-forwards.
bool FastForwarding();
// "▶▶" in the field's bottom-left corner.
void DrawFastForwardMark();

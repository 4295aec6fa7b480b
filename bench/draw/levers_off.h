#pragma once
// The drawing levers the environment switches off for a run, by name in
// ZELTAVO_LEVERS_OFF ("atlas,beams"; "all" for the plain way), so that each
// one's part in a figure can be measured. Call before the window opens.
void SwitchLeversOff();

#pragma once
// What the HUD's files share.

void DrawReleaseGauge();
void DrawLifeBar();

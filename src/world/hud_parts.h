#pragma once
// What the HUD's files share.
#include <cstdint>

#include "stage_record.h"

void DrawReleaseGauge();
void DrawLifeBar();
// One statistic summed over the current and the finished stages.
int SumOverStages(std::int32_t StageRecord::*field);

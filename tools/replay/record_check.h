#pragma once
// Comparing the stage records a replay file holds with those its playback
// filed: a replay that drifted shows in a figure even when the total agrees.
#include <string>

#include "world/stage_record.h"

// "stage S FIELD is P where the file says F" for the first figure that
// differs, stages in order and each record's figures in file order; empty
// when every figure agrees. Padding is no figure.
std::string FirstRecordDifference(const StageRecord (&file)[kStageRecords],
                                  const StageRecord (&played)[kStageRecords]);

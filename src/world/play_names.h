#pragma once
// CP932 names of stages and stage grades; "" for values that have none.
// The difficulties' own names are DifficultyName's.

// As the in-game header shows it: the release battle and the purple-wing
// stage name their own difficulties.
const char* HeaderDifficultyName(int difficulty, int stage);
const char* StageName(int stage);
const char* GradeName(int grade);

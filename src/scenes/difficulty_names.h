#pragma once
// Display names of the difficulties 0..7 (CP932); "" for any other value.
const char* DifficultyName(int difficulty);

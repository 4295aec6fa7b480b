#pragma once
// Display names of the difficulties 0..7 (CP932); "" for any other value.
const char* DifficultyName(int difficulty);
// The shorter names of the replay list: "解放-初" for "解放合戦 - 初心".
const char* ShortDifficultyName(int difficulty);

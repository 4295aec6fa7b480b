#include "play_names.h"

#include "app/difficulty_names.h"
#include "app/platform/text.h"

namespace {

const char* Named(int index, const char* const* names, int count) {
    return index >= 0 && index < count ? names[index] : "";
}

}  // namespace

const char* HeaderDifficultyName(int difficulty, int stage) {
    if (stage == 8) return DifficultyName(7);
    if (stage == 7 && difficulty >= 0 && difficulty <= 2) return DifficultyName(difficulty + 4);
    return DifficultyName(difficulty);
}

const char* StageName(int stage) {
    static const char* const kNames[] = {"",          SJ("第一章"), SJ("第二章"),   SJ("第三章"), SJ("第四章"),
                                         SJ("最終章"), SJ("特別章"), SJ("解放合戦"), SJ("紫翼")};
    return Named(stage, kNames, 9);
}

const char* GradeName(int grade) {
    static const char* const kNames[] = {SJ("－"), SJ("蕾"), SJ("開花"), SJ("満開"), SJ("食通"), SJ("終幕"), SJ("勝利")};
    return Named(grade, kNames, 7);
}

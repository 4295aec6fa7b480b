#include "difficulty_names.h"

#include <iterator>

#include "app/platform/text.h"

const char* DifficultyName(int difficulty) {
    static const char* const kNames[] = {
        SJ("初心"),           SJ("熟練"),           SJ("狂気"),           SJ("特別"),
        SJ("解放合戦 - 初心"), SJ("解放合戦 - 熟練"), SJ("解放合戦 - 狂気"), SJ("紫翼"),
    };
    if (difficulty < 0 || difficulty >= static_cast<int>(std::size(kNames))) return "";
    return kNames[difficulty];
}

const char* ShortDifficultyName(int difficulty) {
    static const char* const kNames[] = {
        SJ("初心"), SJ("熟練"), SJ("狂気"), SJ("特別"), SJ("解放-初"), SJ("解放-熟"), SJ("解放-狂"), SJ("紫翼"),
    };
    if (difficulty < 0 || difficulty >= static_cast<int>(std::size(kNames))) return "";
    return kNames[difficulty];
}

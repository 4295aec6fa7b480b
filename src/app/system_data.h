#pragma once
// Everything the game remembers between runs, stored scrambled in
// "Save/System.qkrn". The layout is the file's, byte for byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "language.h"

struct ScoreEntry {
    std::uint32_t scoreLow;
    std::int32_t scoreHigh;
    char name[21];
    std::uint8_t pad[3];
    std::int32_t date[6];  // year, month, day, hour, minute, second
    std::int32_t figure1;  // spring rate in percent, or release-battle frames
    std::int32_t figure2;  // hits taken, or release-battle count
};
static_assert(sizeof(ScoreEntry) == 64);
static_assert(offsetof(ScoreEntry, name) == 8 && offsetof(ScoreEntry, date) == 32 &&
              offsetof(ScoreEntry, figure1) == 56 && offsetof(ScoreEntry, figure2) == 60);

constexpr int kScoreTables = 10;
constexpr int kScoreEntries = 10;
constexpr int kAchievements = 30;

struct SystemData {
    std::int32_t progress;  // 0 first run, 1..5 chapter reached, 6 good ending, 7 narrative ending
    char name[21];          // CP932, zero-terminated
    std::uint8_t nameLength;
    std::uint8_t pad1[2];
    std::int32_t difficulty;
    std::int32_t startingLives;  // 99 = unlimited
    std::int32_t practiceChapter;
    std::int32_t screenMode;  // 0 full screen, 1 windowed, 2 ask at every start
    std::int32_t showFrameRate;
    std::int32_t musicVolume;   // 0..255
    std::int32_t effectVolume;  // 0..255
    ScoreEntry scores[kScoreTables][kScoreEntries];
    std::int32_t noAttackChapters;  // bit (s - 1): chapter s cleared without attacking
    std::int32_t playTime;          // seconds
    std::int32_t playCounts[kScoreTables];
    std::int32_t clearCounts[kScoreTables];
    std::int32_t continueCounts[kScoreTables];
    std::uint8_t achievements[kAchievements];
    std::uint8_t language;       // 0 Japanese, 1 English
    std::uint8_t howToPlaySeen;  // nonzero once the rules page was shown before a first game
};
static_assert(sizeof(SystemData) == 6616);
static_assert(offsetof(SystemData, name) == 4 && offsetof(SystemData, nameLength) == 25 &&
              offsetof(SystemData, difficulty) == 28 && offsetof(SystemData, startingLives) == 32 &&
              offsetof(SystemData, practiceChapter) == 36 && offsetof(SystemData, screenMode) == 40 &&
              offsetof(SystemData, showFrameRate) == 44 && offsetof(SystemData, musicVolume) == 48 &&
              offsetof(SystemData, effectVolume) == 52 && offsetof(SystemData, scores) == 56 &&
              offsetof(SystemData, noAttackChapters) == 6456 && offsetof(SystemData, playTime) == 6460 &&
              offsetof(SystemData, playCounts) == 6464 && offsetof(SystemData, clearCounts) == 6504 &&
              offsetof(SystemData, continueCounts) == 6544 && offsetof(SystemData, achievements) == 6584 &&
              offsetof(SystemData, language) == 6614 && offsetof(SystemData, howToPlaySeen) == 6615);

// The record of this run, owned by the entry point.
extern SystemData* systemData;

constexpr const char* kSystemDataPath = "Save/System.qkrn";

// The defaults of a first run in `language`: its name for the player.
void FillDefaultSystemData(SystemData& data, Language language = Language::kJapanese);
// Defaults and false when the file cannot be opened.
bool LoadSystemData(SystemData& data, const char* path = kSystemDataPath);
// The file: a seed byte, then the record scrambled with it.
constexpr std::size_t kSystemFileSize = 1 + sizeof(SystemData);
// The file's bytes over `data`, as far as they reach; `name` names it in the log.
void DecodeSystemData(std::span<const std::uint8_t> file, SystemData& data, const char* name);
std::array<std::uint8_t, kSystemFileSize> EncodeSystemData(const SystemData& data, std::uint8_t seed);
// Replaces the file atomically; false (record unchanged) when it cannot be written.
bool SaveSystemData(const SystemData& data, const char* path = kSystemDataPath);
// `name` is CP932, at most 20 bytes (longer names are cut).
void SetPlayerName(SystemData& data, const char* name);
bool RegisterScore(SystemData& data, int table, std::int64_t score, int figure1, int figure2);

// Values from the file that later code uses as indexes or lengths, bounded at
// the point of use.
int BoundedNameLength(const SystemData& data);

/*
 * Moves the settings and score record between memory and a scrambled file made of one seed byte
 * and the raw struct, so the struct's layout is also the file format. Loading unscrambles the
 * bytes with the stored seed and logs odd values but leaves them standing, apart from closing the
 * names. Saving runs the same scramble with a newly drawn seed. Defaults, names and scores change
 * only the record in memory, and a save has to follow for them to last.
 */
#include "system_data.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/platform/log.h"
#include "app/platform/paths.h"
#include "app/platform/random.h"
#include "app/platform/text.h"
#include "app/platform/time.h"
#include "atomic_file.h"
#include "file_scramble.h"

SystemData* systemData = nullptr;

namespace {

constexpr std::size_t kRecordSize = sizeof(SystemData);

// The low half is unsigned, so its top bit cannot spill into the high half: 5000000000 is stored
// as high 1 and low 705032704.
std::int64_t ScoreOf(const ScoreEntry& entry) {
    return (std::int64_t{entry.scoreHigh} << 32) | entry.scoreLow;
}

// Clearing all 21 bytes first and copying at most 20 keeps the last byte zero, and no remains of a
// longer old name reach the file.
void CopyName(char (&to)[21], const char* from) {
    std::memset(to, 0, sizeof to);
    std::memcpy(to, from, strnlen(from, sizeof to - 1));
}

// One line per value the rest of the game could not use as it stands; the
// value itself stays, each user bounds it where it matters.
void LogOddValues(SystemData& data) {
    if (std::memchr(data.name, 0, sizeof data.name) == nullptr) {
        plat::Log("settings: name not terminated, cut to 20 bytes");
        data.name[20] = 0;
    }
    for (auto& table : data.scores)
        for (auto& entry : table) entry.name[20] = 0;
    if (data.nameLength > 20) plat::Log("settings: odd name length %d", data.nameLength);
    if (data.screenMode < 0 || data.screenMode > 2)
        plat::Log("settings: odd screen mode %d", data.screenMode);
    if (data.musicVolume < 0 || data.musicVolume > 255)
        plat::Log("settings: odd music volume %d", data.musicVolume);
    if (data.effectVolume < 0 || data.effectVolume > 255)
        plat::Log("settings: odd effect volume %d", data.effectVolume);
    if (data.difficulty < 0 || data.difficulty >= kScoreTables)
        plat::Log("settings: odd difficulty %d", data.difficulty);
    if (data.language > 1) plat::Log("settings: odd language %d, shown in Japanese", data.language);
}

}  // namespace

void FillDefaultSystemData(SystemData& data, Language language) {
    // Zeroes the padding too, so every byte that is later saved has a known value.
    std::memset(&data, 0, sizeof data);
    data.language = static_cast<std::uint8_t>(language);
    const char* defaultName = language == Language::kEnglish ? "Feni" : SJ("ふぇに");
    CopyName(data.name, defaultName);
    data.nameLength = static_cast<std::uint8_t>(std::strlen(defaultName));
    data.difficulty = 1;
    data.startingLives = 2;
    data.practiceChapter = 1;
    data.screenMode = 2;
    data.showFrameRate = 1;
    data.musicVolume = 250;
    data.effectVolume = 200;
    for (auto& table : data.scores) {
        for (auto& entry : table) {
            CopyName(entry.name, defaultName);
            const std::int32_t date[6] = {2014, 8, 15, 0, 0, 0};
            std::memcpy(entry.date, date, sizeof date);
        }
    }
}

bool LoadSystemData(SystemData& data, const char* path) {
    std::ifstream in(plat::ResolvePath(path), std::ios::binary);
    if (!in) {
        FillDefaultSystemData(data);
        return false;
    }
    std::vector<std::uint8_t> file(kSystemFileSize);
    in.read(reinterpret_cast<char*>(file.data()), kSystemFileSize);
    // Cut to what was really read, which is how DecodeSystemData recognises a short or empty file.
    file.resize(static_cast<std::size_t>(in.gcount()));
    DecodeSystemData(file, data, path);
    return true;
}

void DecodeSystemData(std::span<const std::uint8_t> file, SystemData& data, const char* name) {
    // A short file leaves the rest of the record as it was.
    if (file.empty()) {
        plat::Log("%s: empty file", name);
        return;
    }
    // The seed byte is not part of the record: a full file of 6617 bytes yields 6616, and anything
    // longer is ignored.
    const std::size_t got = std::min(file.size() - 1, kRecordSize);
    if (got < kRecordSize) plat::Log("%s: short file, %zu of %zu bytes", name, got + 1, kSystemFileSize);
    std::uint8_t bytes[kRecordSize];
    std::memcpy(bytes, file.data() + 1, got);
    // Encoding makes the same call with the same seed, so ScrambleBytes has to stay its own
    // inverse.
    ScrambleBytes(bytes, got, file[0]);
    std::memcpy(&data, bytes, got);
    LogOddValues(data);
}

std::array<std::uint8_t, kSystemFileSize> EncodeSystemData(const SystemData& data, std::uint8_t seed) {
    std::array<std::uint8_t, kSystemFileSize> file;
    file[0] = seed;
    std::memcpy(file.data() + 1, &data, kRecordSize);
    ScrambleBytes(file.data() + 1, kRecordSize, seed);
    return file;
}

bool SaveSystemData(const SystemData& data, const char* path) {
    const auto file = EncodeSystemData(data, static_cast<std::uint8_t>(plat::Random(250)));
    return SaveGameFile(path, file.data(), file.size());
}

void SetPlayerName(SystemData& data, const char* name) {
    const auto cut = text::CutBytes(name, 20);
    std::memset(data.name, 0, sizeof data.name);
    // At most 20 bytes arrive here, so the 21st stays zero and ends the name.
    std::memcpy(data.name, cut.data(), cut.size());
    data.nameLength = static_cast<std::uint8_t>(cut.size());
}

// Relies on the table being sorted from highest to lowest: the new score overwrites the last
// entry, then climbs to its place.
bool RegisterScore(SystemData& data, int table, std::int64_t score, int figure1, int figure2) {
    if (table < 0 || table >= kScoreTables) return false;
    ScoreEntry* entries = data.scores[table];
    ScoreEntry& last = entries[kScoreEntries - 1];
    // A score equal to the last entry is refused, so the older one keeps its place.
    if (score <= ScoreOf(last)) return false;
    last.scoreLow = static_cast<std::uint32_t>(score);
    last.scoreHigh = static_cast<std::int32_t>(score >> 32);
    CopyName(last.name, data.name);
    plat::DateTime now;
    plat::GetDateTime(&now);
    const std::int32_t date[6] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    std::memcpy(last.date, date, sizeof date);
    last.figure1 = figure1;
    last.figure2 = figure2;
    // Insertion sort: an entry never passes one of equal score.
    for (int i = kScoreEntries - 1; i > 0 && ScoreOf(entries[i]) > ScoreOf(entries[i - 1]); --i)
        std::swap(entries[i], entries[i - 1]);
    return true;
}

// Counts the bytes up to the first zero, 20 at most, and ignores the stored `nameLength`, which
// may be odd.
int BoundedNameLength(const SystemData& data) {
    return static_cast<int>(strnlen(data.name, sizeof data.name - 1));
}

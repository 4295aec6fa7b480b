/*
 * Packs a small folder into an archive, then reads its files back through the game's own path
 * lookup, with the right key, a wrong key and damaged bytes. The fixture writes three source files
 * into a fresh working folder and sets the archive key, which is global state that the reads
 * depend on. Tests pack first, then read by relative path, so the place and name of an archive
 * decide which paths it serves. Failures are judged by two things: the read yields nothing, and
 * the captured log holds exactly one line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "app/log_capture.h"
#include "app/platform/archive.h"
#include "app/platform/archive_format.h"
#include "app/platform/paths.h"
#include "common/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kKey = "plumTreeQuietlyWaitsNow";

// A file that can't be opened gives an empty vector, not an error.
Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces a file that already exists. Callers pass paths with a folder part, since the parent is
// created first.
void WriteBytes(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The game names its files relative to the working folder, so every test runs
// inside a fresh one.
class ArchiveFile : public ::testing::Test {
protected:
    void SetUp() override {
        plat::SetArchiveKey(kKey);
        WriteBytes("src/img/A.png", Text("alpha"));
        WriteBytes("src/img/sub/b.txt", Text("bravo"));
        // The low byte of i * 7 runs through all 256 values before repeating, because 7 is odd, so
        // zeros and line-end bytes are covered too.
        for (int i = 0; i < 3000; ++i) wave.push_back(static_cast<std::uint8_t>(i * 7));
        WriteBytes("src/SE/x.wav", wave);
    }
    // One test leaves a different key set, and the key outlives the fixture.
    void TearDown() override { plat::SetArchiveKey(kKey); }

    // Returns void because ASSERT_TRUE needs it; a failure here leaves only this helper, and the
    // calling test goes on.
    static void Pack(const fs::path& from, const fs::path& archive) {
        std::string error;
        ASSERT_TRUE(plat::archive::PackFolder(from, archive, kKey, error)) << error;
    }

    // What ReadGameFile answers, or "(none)".
    static std::string Read(const std::string& path) {
        // The marker keeps a failed read apart from an empty file, which would give "".
        Bytes out;
        return plat::ReadGameFile(path, out) ? std::string(out.begin(), out.end()) : "(none)";
    }

    // Built before SetUp runs, so the relative paths written there already land inside it.
    TempFolder folder{"zeltavo_archive_", true};
    Bytes wave;
};

// Counts line ends, so a last line without one would not be counted.
int Lines(const std::string& log) { return static_cast<int>(std::count(log.begin(), log.end(), '\n')); }

}  // namespace

TEST_F(ArchiveFile, PackedFilesReadBackThroughGamePaths) {
    Pack("src", "data.qkrn");

    std::ifstream in("data.qkrn", std::ios::binary);
    std::vector<plat::archive::Entry> entries;
    std::string error;
    ASSERT_TRUE(plat::archive::ReadIndex(in, fs::file_size("data.qkrn"), kKey, entries, error)) << error;
    ASSERT_EQ(entries.size(), 3u);
    // Paths are relative to the packed folder and in byte order: capital "S" sorts before "i", and
    // "A" before "s".
    EXPECT_EQ(entries[0].path, "SE/x.wav");
    EXPECT_EQ(entries[1].path, "img/A.png");
    EXPECT_EQ(entries[2].path, "img/sub/b.txt");
    EXPECT_EQ(entries[0].size, 3000u);

    // Neither names nor contents stand in the file as they are.
    const std::string raw = [] { Bytes b = ReadBytes("data.qkrn"); return std::string(b.begin(), b.end()); }();
    EXPECT_EQ(raw.find("alpha"), std::string::npos);
    EXPECT_EQ(raw.find("img/A.png"), std::string::npos);

    // Case, backslashes, a leading "./" and doubled slashes must make no difference to the lookup.
    EXPECT_EQ(Read("data\\IMG\\a.PNG"), "alpha");
    EXPECT_EQ(Read("Data/img/sub/B.txt"), "bravo");
    EXPECT_EQ(Read("./data//SE\\x.wav"), std::string(wave.begin(), wave.end()));
    EXPECT_EQ(Read("data\\img\\none.png"), "(none)");
    EXPECT_EQ(Read("img\\A.png"), "(none)");  // only "data\..." is served by data.qkrn

    // A loose file wins over the archive; its neighbours still come from it.
    WriteBytes("data/img/A.png", Text("loose"));
    EXPECT_EQ(Read("data\\img\\A.png"), "loose");
    EXPECT_EQ(Read("data\\img\\sub\\b.txt"), "bravo");

    // An archive deeper down serves its own folder.
    WriteBytes("other/sub/c.txt", Text("charlie"));
    // Its entry is "sub/c.txt", and the archive's own path without the extension, "data/img",
    // supplies the rest of the name read below.
    Pack("other", "data/img.qkrn");
    EXPECT_EQ(Read("data/img/sub/c.txt"), "charlie");
}

TEST_F(ArchiveFile, OnlyTheFirstTwelveKeyCharactersCount) {
    Pack("src", "data.qkrn");
    plat::SetArchiveKey("plumTreeQuieSomethingElse");
    EXPECT_EQ(Read("data/img/A.png"), "alpha");

    // Differs from the packing key only in the twelfth character, the last that counts. The
    // archive was just read under a matching key, so the new key must take effect on it too.
    plat::SetArchiveKey("plumTreeQuiX");
    const std::string log = LoggedBy([] {
        EXPECT_EQ(Read("data/img/A.png"), "(none)");
        EXPECT_EQ(Read("data/img/sub/b.txt"), "(none)");
    });
    // Two reads fail but one line is logged: the archive is refused as a whole, not once for each
    // file.
    EXPECT_EQ(Lines(log), 1) << log;
    EXPECT_NE(log.find("data.qkrn"), std::string::npos) << log;
}

TEST_F(ArchiveFile, AFolderNamedInAccentsAndKanjiIsLoggedAsItIsNamed) {
    const fs::path folder = plat::PathFromUtf8("Zoë Ünïcode 桜");
    std::error_code ec;
    // The error-code overload returns false instead of throwing, which lets the test skip where
    // the name can't be made.
    if (!fs::create_directory(folder, ec))
        GTEST_SKIP() << "no such names here (Wine under a locale this machine lacks): " << ec.message();
    WriteBytes(folder / "data.qkrn", Text("no archive"));
    const std::string log = LoggedBy([] { EXPECT_EQ(Read("Zoë Ünïcode 桜/data/img/A.png"), "(none)"); });
    EXPECT_NE(log.find("Zoë Ünïcode 桜/data.qkrn: archive ignored"), std::string::npos) << log;
}

TEST_F(ArchiveFile, DamagedArchivesAreIgnoredWithOneLogLine) {
    Pack("src", "data.qkrn");
    const Bytes good = ReadBytes("data.qkrn");
    constexpr size_t kHeader = plat::archive::kHeaderSize;
    struct Damage {
        const char* name;
        std::function<void(Bytes&)> apply;
    };
    // Each change is made to a copy of a good archive with three entries, so counts of 255 and 2
    // are both wrong. Losing the final byte leaves the index whole, yet still rejects the entire
    // archive.
    const Damage damages[] = {
        {"empty file", [](Bytes& b) { b.clear(); }},
        {"wrong magic", [](Bytes& b) { b[0] ^= 1; }},
        {"unknown version", [](Bytes& b) { b[4] = 2; }},
        {"entry count too large", [](Bytes& b) { b[8] = 0xff; }},
        {"entry count too small", [](Bytes& b) { b[8] = 2; }},
        {"index larger than the file", [](Bytes& b) { b[13] = 0xff; }},
        {"index check", [](Bytes& b) { b[16] ^= 0x80; }},
        {"byte of the index", [](Bytes& b) { b[kHeader + 3] ^= 0x10; }},
        {"cut in the index", [](Bytes& b) { b.resize(kHeader + 5); }},
        {"cut in the contents", [](Bytes& b) { b.pop_back(); }},
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        Bytes bytes = good;
        damages[i].apply(bytes);
        // A folder for each case gives every damaged archive a path not read before, so no earlier
        // result or log line can stand in for it.
        const std::string at = "case" + std::to_string(i);
        WriteBytes(at + "/data.qkrn", bytes);
        const std::string log = LoggedBy([&] {
            EXPECT_EQ(Read(at + "/data/img/A.png"), "(none)") << damages[i].name;
            EXPECT_EQ(Read(at + "/data/SE/x.wav"), "(none)") << damages[i].name;
        });
        EXPECT_EQ(Lines(log), 1) << damages[i].name << ": " << log;
    }

    // Damaged contents cost only the file they belong to (the last one packed).
    Bytes bytes = good;
    // Flipping a bit keeps the length right, unlike the cut above, so the index still holds and
    // only this entry fails.
    bytes.back() ^= 1;
    WriteBytes("contents/data.qkrn", bytes);
    const std::string log = LoggedBy([] { EXPECT_EQ(Read("contents/data/img/sub/b.txt"), "(none)"); });
    EXPECT_EQ(Lines(log), 1) << log;
    EXPECT_NE(log.find("img/sub/b.txt"), std::string::npos) << log;
    EXPECT_EQ(Read("contents/data/img/A.png"), "alpha");
}

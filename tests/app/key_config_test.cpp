/*
 * Checks how key bindings travel between memory and their file. An Input loads the file when
 * constructed and writes the record back when destroyed, so the tests use scopes to force a save
 * and a second Input to read it. The file is the raw KeyConfig record, which lets tests build
 * damaged or cut-off files byte by byte. Loading puts defaults in place of values outside the
 * usable range.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/input.h"
#include "common/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class KeyFile : public ::testing::Test {
protected:
    void WriteBytes(const void* data, size_t size) const {
        // The stream is a temporary, so it is flushed and closed by the end of this statement,
        // before anything reads the file.
        std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<char> FileBytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder folder{"zeltavo_key_", false};
    // Must stay declared after folder, since members are initialised in declaration order and this
    // one uses the folder's path.
    std::string path = (folder.Path() / "Key.qkrn").string();
};

void ExpectSame(const KeyConfig& a, const KeyConfig& b) {
    // Compares the whole record, so a change to a field the test doesn't mention is caught too.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

TEST_F(KeyFile, MissingFileKeepsDefaultsAndTheEndWritesTheRecordBack) {
    KeyConfig changed;
    {
        Input input(path);
        ExpectSame(input.config, DefaultKeyConfig());
        input.config.button[4] = 6;
        input.config.key[8] = 54;
        input.config.slowType = 1;
        changed = input.config;
    }
    const std::vector<char> bytes = FileBytes();
    ASSERT_EQ(bytes.size(), sizeof(KeyConfig));
    EXPECT_EQ(std::memcmp(bytes.data(), &changed, sizeof changed), 0);
    // No temporary file may be left beside the saved one.
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    Input again(path);
    ExpectSame(again.config, changed);
}

TEST_F(KeyFile, ShortFileReplacesTheDefaultsAsFarAsItReaches) {
    const unsigned char bytes[] = {6, 0, 0, 0, 8, 0, 0, 0, 10, 0};  // two values and half a third
    WriteBytes(bytes, sizeof bytes);
    KeyConfig expected = DefaultKeyConfig();
    expected.button[0] = 6;
    expected.button[1] = 8;
    // Little-endian bytes 10, 0 fill the lower half; the upper half keeps the default's zero
    // bytes.
    expected.button[2] = 10;  // its low half came from the file, its high half was 0 anyway

    KeyConfig loaded = DefaultKeyConfig();
    ASSERT_TRUE(LoadKeyConfig(loaded, path.c_str()));
    ExpectSame(loaded, expected);
}

TEST_F(KeyFile, ValuesThePollCannotUseFallBackToTheirDefaultWithALineEach) {
    KeyConfig damaged = DefaultKeyConfig();
    damaged.button[3] = 40;
    damaged.button[6] = -1;
    damaged.key[5] = 300;
    damaged.slowType = 2;
    // 31 is the highest bit of the 32-bit pad state and 255 the highest key code; both must load
    // unchanged and without a line.
    damaged.button[4] = 31;  // the edges are sound
    damaged.key[4] = 255;
    damaged.key[7] = 0;
    WriteBytes(&damaged, sizeof damaged);

    KeyConfig expected = damaged;
    expected.button[3] = 3;
    expected.button[6] = 7;
    expected.key[5] = 30;
    expected.slowType = 0;

    ::testing::internal::CaptureStderr();
    KeyConfig loaded;
    ASSERT_TRUE(LoadKeyConfig(loaded, path.c_str()));
    const std::string log = ::testing::internal::GetCapturedStderr();
    ExpectSame(loaded, expected);
    std::vector<std::string> lines;
    // Counts finished lines: text after the last newline would not be added.
    for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(log.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4u) << log;
    EXPECT_NE(lines[0].find("button of action 3 is 40"), std::string::npos) << lines[0];
    EXPECT_NE(lines[3].find("slow type is 2"), std::string::npos) << lines[3];
}

TEST_F(KeyFile, SavingIntoAMissingFolderFailsAndLeavesNothing) {
    const std::string nowhere = (folder.Path() / "missing" / "Key.qkrn").string();
    // Saving reports the failure and doesn't create the missing folder.
    EXPECT_FALSE(SaveKeyConfig(DefaultKeyConfig(), nowhere.c_str()));
    EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
}

}  // namespace

/*
 * Checks how SystemData goes out to a file and comes back, and how its score tables and player
 * name are edited in memory. The file tests share one path in a temporary folder: they save a
 * record, look at or damage the raw bytes, and load into another record to compare. The score and
 * name tests touch no file and read the fields straight after the call.
 */
#include "app/system_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/platform/text.h"
#include "common/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class SystemDataFile : public ::testing::Test {
protected:

    std::vector<char> FileBytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder temp{"zeltavo_system_data_", false};
    // folder and path are built from temp, and members are initialised in the order they are
    // declared, so temp has to stay first.
    const fs::path& folder = temp.Path();
    std::string path = (folder / "System.qkrn").string();
};

// Joins the two halves of a stored score. The high half is widened before the shift, since
// shifting a 32-bit value by 32 is undefined; 5,000,000,000 is held as high 1 and low 705,032,704.
std::int64_t Score(const ScoreEntry& e) { return (std::int64_t{e.scoreHigh} << 32) | e.scoreLow; }

}  // namespace

TEST_F(SystemDataFile, MissingFileGivesDefaults) {
    SystemData data;
    // Non-zero filler gives the zero checks a meaning: a field the failed load left alone would
    // read as 0x5a bytes, not as its default.
    std::memset(&data, 0x5a, sizeof data);
    EXPECT_FALSE(LoadSystemData(data, path.c_str()));
    EXPECT_EQ(data.progress, 0);
    EXPECT_EQ(text::ToUtf8(data.name), "ふぇに");
    EXPECT_EQ(data.nameLength, 6);
    EXPECT_EQ(data.screenMode, 2);
    EXPECT_EQ(data.musicVolume, 250);
    EXPECT_EQ(data.effectVolume, 200);
    EXPECT_EQ(data.scores[3][9].date[0], 2014);
    EXPECT_EQ(data.scores[3][9].date[2], 15);
    EXPECT_EQ(data.achievements[29], 0);
}

TEST_F(SystemDataFile, TwoSavesDifferButLoadEqual) {
    SystemData data;
    FillDefaultSystemData(data);
    data.progress = 3;
    data.playTime = 123456;
    ASSERT_TRUE(SaveSystemData(data, path.c_str()));
    const std::vector<char> first = FileBytes();
    ASSERT_EQ(first.size(), 6617u);
    // The seed is drawn from the shared generator, which the save itself reseeds.
    ASSERT_TRUE(SaveSystemData(data, path.c_str()));
    const std::vector<char> second = FileBytes();
    EXPECT_NE(first, second);
    // The cast matters where char is signed: a byte above 127 would turn negative and pass the
    // bound unseen.
    EXPECT_LE(static_cast<unsigned char>(second[0]), 250);

    SystemData loaded;
    ASSERT_TRUE(LoadSystemData(loaded, path.c_str()));
    EXPECT_EQ(std::memcmp(&loaded, &data, sizeof data), 0);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(SystemDataFile, ShortFileIsReadAsFarAsItReaches) {
    SystemData data;
    FillDefaultSystemData(data);
    data.progress = 5;
    data.screenMode = 1;
    ASSERT_TRUE(SaveSystemData(data, path.c_str()));
    fs::resize_file(path, 1 + 44);  // progress .. screen mode, not the frame-rate switch

    SystemData loaded;
    FillDefaultSystemData(loaded);
    // A marker in a field past the cut. The load must leave it as the caller set it, so a caller
    // has to fill the record before loading.
    loaded.showFrameRate = 77;
    ASSERT_TRUE(LoadSystemData(loaded, path.c_str()));
    EXPECT_EQ(loaded.progress, 5);
    EXPECT_EQ(loaded.screenMode, 1);
    EXPECT_EQ(loaded.showFrameRate, 77);
}

TEST_F(SystemDataFile, DamagedNameIsTerminatedWithinItsField) {
    SystemData data;
    FillDefaultSystemData(data);
    // The field is left without a terminator and with a false length of 200. The loaded name has
    // to end after 20 bytes, and BoundedNameLength has to answer 20.
    std::memset(data.name, 'A', sizeof data.name);
    data.nameLength = 200;
    ASSERT_TRUE(SaveSystemData(data, path.c_str()));
    SystemData loaded;
    ASSERT_TRUE(LoadSystemData(loaded, path.c_str()));
    EXPECT_EQ(std::strlen(loaded.name), 20u);
    EXPECT_EQ(BoundedNameLength(loaded), 20);
}

TEST_F(SystemDataFile, FailedSaveLeavesTheOldFile) {
    SystemData data;
    FillDefaultSystemData(data);
    ASSERT_TRUE(SaveSystemData(data, path.c_str()));
    const std::vector<char> before = FileBytes();
    fs::create_directory(path + ".tmp");  // the temporary cannot be written, even by root
    data.progress = 4;
    EXPECT_FALSE(SaveSystemData(data, path.c_str()));
    EXPECT_EQ(FileBytes(), before);
}

TEST(RegisterScore, ComparesSixtyFourBitsAndKeepsEqualScoresInOrder) {
    SystemData data;
    FillDefaultSystemData(data);
    SetPlayerName(data, text::ToCp932("一").c_str());
    ASSERT_TRUE(RegisterScore(data, 2, 5'000'000'000LL, 1, 0));
    SetPlayerName(data, text::ToCp932("二").c_str());
    ASSERT_TRUE(RegisterScore(data, 2, 4'294'967'296LL, 2, 0));
    SetPlayerName(data, text::ToCp932("三").c_str());
    ASSERT_TRUE(RegisterScore(data, 2, 5'000'000'000LL, 3, 0));
    // One below 2^32, so the high half is 0 and the low half has all its bits set. Comparing low
    // halves alone would place it above 4,294,967,296, whose low half is 0.
    ASSERT_TRUE(RegisterScore(data, 2, 4'294'967'295LL, 4, 0));

    const ScoreEntry* table = data.scores[2];
    EXPECT_EQ(Score(table[0]), 5'000'000'000LL);
    EXPECT_EQ(table[0].figure1, 1);
    EXPECT_EQ(table[1].figure1, 3);  // equal score lands after the earlier one
    EXPECT_EQ(text::ToUtf8(table[1].name), "三");
    EXPECT_EQ(Score(table[2]), 4'294'967'296LL);
    EXPECT_EQ(Score(table[3]), 4'294'967'295LL);
    EXPECT_EQ(Score(table[4]), 0);
    EXPECT_EQ(table[1].date[0], 2026);  // the headless clock's date

    // Fill the table, then a score equal to the tenth is refused.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(RegisterScore(data, 2, 100 + i, 0, 0));
    // The four scores from above and 100 to 105 make ten rows, so 100 is last.
    EXPECT_EQ(Score(table[9]), 100);
    EXPECT_FALSE(RegisterScore(data, 2, 100, 0, 0));
    EXPECT_TRUE(RegisterScore(data, 2, 101, 9, 0));
    EXPECT_EQ(table[9].figure1, 9);  // the new 101 stays behind the old 101
    EXPECT_EQ(Score(table[8]), 101);
    EXPECT_EQ(table[8].figure1, 0);
}

TEST(SetPlayerName, StoresTheByteLengthAndCutsAtTwentyBytes) {
    SystemData data;
    FillDefaultSystemData(data);
    SetPlayerName(data, text::ToCp932("あいうえおかきくけこさ").c_str());  // 22 bytes
    EXPECT_EQ(data.nameLength, 20);
    EXPECT_EQ(text::ToUtf8(data.name), "あいうえおかきくけこ");
    SetPlayerName(data, "Ab");
    EXPECT_EQ(data.nameLength, 2);
    // The shorter name needs its own terminator, or the tail of the longer one would still follow
    // it.
    EXPECT_EQ(data.name[2], 0);
}

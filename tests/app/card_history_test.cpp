// The card history's file: what it holds, and what a file that is not one
// does to it (nothing is lost, the history starts empty).
#include "app/card_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/temp_folder.h"
#include "log_capture.h"

namespace {

namespace fs = std::filesystem;

// A full history that obeys the file's rule that captures never exceed attempts: difficulty 1,
// card 2 gets 1000 + 34 + 3 = 1037 attempts and 34 captures. Neighbouring cells differ, so counts
// read back into the wrong place show up.
CardHistory Sample() {
    CardHistory h{};
    for (int d = 0; d < kCardDifficulties; ++d)
        for (int c = 0; c < kPracticeCards; ++c) {
            h.attempts[d][c] = 1000u * d + 17u * c + 3u;
            h.captures[d][c] = 17u * c;
        }
    h.attempts[2][kCardBloom] = 0xfffffff0u;  // every byte of a count is kept
    return h;
}

// Compares raw bytes, which covers every count at once. Padding added to CardHistory would be
// compared too.
bool Same(const CardHistory& a, const CardHistory& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A file that cannot be opened gives an empty vector, not an error. Binary mode keeps the bytes as
// they are on every platform.
std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for output empties an existing file first, so nothing of a longer old one is left
// behind.
void WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Takes one history through a save and a load, then loads again with the file gone. Both loads
// must succeed without logging a word.
TEST(CardHistoryFile, SavedAndReadBackWhole) {
    TempFolder folder{"zeltavo_card_history_", true};
    fs::create_directory("Save");
    const CardHistory saved = Sample();
    ASSERT_TRUE(SaveCardHistory(saved));
    EXPECT_EQ(fs::file_size(kCardHistoryPath), kCardHistoryFileSize);
    CardHistory read{};
    std::string log = LoggedBy([&] { EXPECT_TRUE(LoadCardHistory(read)); });
    EXPECT_TRUE(Same(read, saved));
    EXPECT_EQ(log, "");
    // No file: an empty history, nothing said.
    fs::remove(kCardHistoryPath);
    // read still holds the sample from the first load, so finding it empty afterwards proves that
    // the load cleared it.
    log = LoggedBy([&] { EXPECT_TRUE(LoadCardHistory(read)); });
    EXPECT_TRUE(Same(read, CardHistory{}));
    EXPECT_EQ(log, "");
}

// Works on bytes in memory. Each case spoils a good file in one way and expects its own reason,
// which also pins the order of the checks: the 6617 bytes of 0x5a have the wrong size as well, yet
// must be reported as no card history at all.
TEST(CardHistoryFile, AFileThatIsNotOneIsRefusedWithItsReason) {
    const auto good = EncodeCardHistory(Sample());
    const std::vector<std::uint8_t> file(good.begin(), good.end());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // Gives a copy of the good file with one byte replaced, leaving the stored checksum as it was
    // unless that is the byte replaced. The index must lie inside the file.
    auto changed = [&](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = file;
        bytes[at] = value;
        return bytes;
    };
    std::vector<std::uint8_t> longer = file;
    longer.push_back(0);
    // More captures than attempts, with a checksum that fits.
    CardHistory odd = Sample();
    // One above the attempts: with c as the card's number, attempts are 1003 + 17c and captures
    // become 1004 + 17c. The encoder has to accept this, so that the refusal comes from decoding.
    odd.captures[1][kCardSixWayDusk] = odd.attempts[1][kCardSixWayDusk] + 1;
    const auto oddFile = EncodeCardHistory(odd);
    // The flips by XOR change a byte whatever it held, so these cases stay valid when the sample's
    // counts change.
    const Case cases[] = {
        {"empty", {}, "not a card history"},
        {"a settings file's bytes", std::vector<std::uint8_t>(6617, 0x5a), "not a card history"},
        {"cut short", std::vector<std::uint8_t>(file.begin(), file.end() - 1), "of the wrong size"},
        {"a byte longer", longer, "of the wrong size"},
        {"another version", changed(4, 2), "of another layout"},
        {"more cards", changed(12, kPracticeCards + 1), "of another layout"},
        {"a count changed", changed(40, file[40] ^ 1), "damaged (its checksum fails)"},
        {"its checksum changed", changed(file.size() - 1, file.back() ^ 0x80), "damaged (its checksum fails)"},
        {"more captures than attempts", std::vector<std::uint8_t>(oddFile.begin(), oddFile.end()),
         "of more captures than attempts"},
    };
    for (const Case& c : cases) {
        // Starts full, so that a refused decode which emptied the history would be noticed.
        CardHistory read = Sample();
        const char* why = "";
        EXPECT_FALSE(DecodeCardHistory(c.bytes, read, &why)) << c.what;
        EXPECT_STREQ(why, c.reason) << c.what;
        EXPECT_TRUE(Same(read, Sample())) << c.what << ": left as it was";
    }
    // The unspoiled bytes must decode, which shows that the refusals above come from the changes
    // made and not from the base file.
    CardHistory read{};
    const char* why = "";
    EXPECT_TRUE(DecodeCardHistory(file, read, &why));
    EXPECT_TRUE(Same(read, Sample()));
}

// Loading a damaged file still answers true: the file is moved aside, the log names it, and play
// goes on with an empty history.
TEST(CardHistoryFile, ADamagedFileIsLoggedKeptAsideAndTheHistoryStartsEmpty) {
    TempFolder folder{"zeltavo_card_history_", true};
    fs::create_directory("Save");
    fs::create_directory("Save/other");
    auto damaged = EncodeCardHistory(Sample());
    // Flips one bit and keeps the length, so this file is damaged inside, while the second one is
    // not a card history from its first byte.
    damaged[100] ^= 0x10;
    const std::vector<std::uint8_t> first(damaged.begin(), damaged.end());
    const std::vector<std::uint8_t> second = {'n', 'o', 't', ' ', 'o', 'u', 'r', 's'};
    // The passes depend on each other: the first leaves its file under the plain damaged name, so
    // the second must find that name taken and use the one with -2.
    for (const auto& bytes : {first, second}) {
        WriteAll(kCardHistoryPath, bytes);
        CardHistory read = Sample();
        const std::string log = LoggedBy([&] { EXPECT_TRUE(LoadCardHistory(read)); });
        EXPECT_TRUE(Same(read, CardHistory{}));
        EXPECT_FALSE(fs::exists(kCardHistoryPath));
        EXPECT_NE(log.find(kCardHistoryPath), std::string::npos) << log;
        EXPECT_NE(log.find("the card history starts empty"), std::string::npos) << log;
    }
    // Each kept under a name of its own, as it was; nothing else touched.
    EXPECT_EQ(ReadAll("Save/CardHistory.damaged.qkrn"), first);
    EXPECT_EQ(ReadAll("Save/CardHistory.damaged-2.qkrn"), second);
    // A bystander in the same folder, there to show that moving files aside leaves other entries
    // alone.
    EXPECT_TRUE(fs::is_directory("Save/other"));
    // The next save writes a good file beside them.
    ASSERT_TRUE(SaveCardHistory(CardHistory{}));
    CardHistory read = Sample();
    EXPECT_TRUE(LoadCardHistory(read));
    EXPECT_TRUE(Same(read, CardHistory{}));
    EXPECT_TRUE(fs::exists("Save/CardHistory.damaged.qkrn"));
}

#include "app/platform/ogg_loop_tags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace {

// A file that cannot be opened yields an empty vector.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Ogg's page checksum, computed independently of the code under test.
std::uint32_t PageCrc(std::vector<std::uint8_t> page) {
    // The checksum is defined with its own four bytes taken as zero; the page is passed by value,
    // so the caller's bytes stay intact.
    std::fill(page.begin() + 22, page.begin() + 26, 0);
    std::uint32_t crc = 0;
    for (std::uint8_t byte : page) {
        crc ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

struct PageWalk {
    int pages = 0;
    bool checksumsHold = true;
    bool sequenceHolds = true;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> serialAndSequence;  // of each page
};

PageWalk WalkPages(const std::vector<std::uint8_t>& ogg) {
    PageWalk walk;
    std::size_t at = 0;
    while (at + 27 <= ogg.size()) {
        EXPECT_EQ(std::string(ogg.begin() + at, ogg.begin() + at + 4), "OggS") << "page " << walk.pages;
        const int segments = ogg[at + 26];
        std::size_t size = 27 + segments;
        for (int i = 0; i < segments; ++i) size += ogg[at + 27 + i];
        const std::vector<std::uint8_t> page(ogg.begin() + at, ogg.begin() + at + size);
        const std::uint32_t stored = page[22] | page[23] << 8 | page[24] << 16 | std::uint32_t(page[25]) << 24;
        const std::uint32_t serial = page[14] | page[15] << 8 | page[16] << 16 | std::uint32_t(page[17]) << 24;
        const std::uint32_t sequence = page[18] | page[19] << 8 | page[20] << 16 | std::uint32_t(page[21]) << 24;
        walk.serialAndSequence.emplace_back(serial, sequence);
        walk.checksumsHold &= stored == PageCrc(page);
        walk.sequenceHolds &= sequence == static_cast<std::uint32_t>(walk.pages);
        ++walk.pages;
        at += size;
    }
    EXPECT_EQ(at, ogg.size());
    return walk;
}

// A sealed page holding `packets` whole, each under 255 bytes.
std::vector<std::uint8_t> OggPage(std::uint32_t serial, std::uint32_t sequence, std::uint64_t granule,
                                  const std::vector<std::string>& packets) {
    std::vector<std::uint8_t> page = {'O', 'g', 'g', 'S', 0, std::uint8_t(sequence == 0 ? 2 : 0)};
    for (int i = 0; i < 8; ++i) page.push_back(std::uint8_t(granule >> (8 * i)));
    for (const std::uint32_t v : {serial, sequence, 0u})
        for (int i = 0; i < 4; ++i) page.push_back(std::uint8_t(v >> (8 * i)));
    page.push_back(std::uint8_t(packets.size()));
    for (const std::string& packet : packets) page.push_back(std::uint8_t(packet.size()));
    for (const std::string& packet : packets) page.insert(page.end(), packet.begin(), packet.end());
    const std::uint32_t crc = PageCrc(page);
    for (int i = 0; i < 4; ++i) page[22 + i] = std::uint8_t(crc >> (8 * i));
    return page;
}

bool Contains(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

}  // namespace

TEST(OggLoopTags, RewritesTheLoopOfARealTrackIntoAValidStream) {
    const std::vector<std::uint8_t> title = ReadFile(ZELTAVO_TEST_DATA_DIR "/BGM/title.ogg");
    ASSERT_GT(title.size(), 1000u);

    const auto tagged = plat::WithLoopTags(title, 5000);
    ASSERT_TRUE(tagged.has_value());
    EXPECT_TRUE(Contains(*tagged, "LOOPSTART=220500"));  // 5 s at 44 100 Hz
    EXPECT_FALSE(Contains(*tagged, "LOOPSTART=463050"));  // the file's own tag is replaced
    const PageWalk walk = WalkPages(*tagged);
    EXPECT_TRUE(walk.checksumsHold);
    EXPECT_TRUE(walk.sequenceHolds);
    EXPECT_GT(walk.pages, 10);
    EXPECT_EQ(plat::WithLoopTags(*tagged, 5000), tagged);  // a tagged file is left as it is
}

TEST(OggLoopTags, RefusesWhatItCannotLoop) {
    const std::vector<std::uint8_t> title = ReadFile(ZELTAVO_TEST_DATA_DIR "/BGM/title.ogg");
    EXPECT_FALSE(plat::WithLoopTags(title, 10'000'000).has_value());  // past the end
    EXPECT_FALSE(plat::WithLoopTags({'n', 'o', 't', ' ', 'o', 'g', 'g'}, 0).has_value());
    // The first 60 bytes begin like a real track but break off early.
    std::vector<std::uint8_t> cut(title.begin(), title.begin() + 60);
    EXPECT_FALSE(plat::WithLoopTags(cut, 0).has_value());
}

// Found by the fuzzer: the loop's length once came from every page's granule,
// so a header page with a stray one gave a loop past the end of the music.
TEST(OggLoopTags, TheLoopLengthComesFromTheAudioPagesAlone) {
    const std::vector<std::uint8_t> title = ReadFile(ZELTAVO_TEST_DATA_DIR "/BGM/title.ogg");
    ASSERT_GT(title.size(), 1000u);
    std::vector<std::uint8_t> stray = title;
    stray[13] = 0x3b;  // the top byte of the first page's granule
    auto loopLength = [](const std::vector<std::uint8_t>& ogg) {
        const std::string text(ogg.begin(), ogg.end());
        const std::size_t at = text.find("LOOPLENGTH=");
        return at == std::string::npos ? std::string() : text.substr(at + 11, text.find_first_not_of("0123456789", at + 11) - at - 11);
    };
    const auto plain = plat::WithLoopTags(title, 5000), tagged = plat::WithLoopTags(stray, 5000);
    ASSERT_TRUE(plain.has_value() && tagged.has_value());
    EXPECT_FALSE(loopLength(*plain).empty());
    EXPECT_EQ(loopLength(*tagged), loopLength(*plain));
}

// Found by the fuzzer: the audio pages were renumbered from the first page
// after the headers, though that one belonged to another stream and kept its
// own number, so every retag moved the stream's pages again.
TEST(OggLoopTags, APageOfAnotherStreamAfterTheHeadersMovesNoPageNumbers) {
    using namespace std::string_literals;
    // One second of mono at 44 100 Hz; the audio packet is no real Vorbis.
    const std::string identification = "\x01vorbis"s + std::string(4, '\0') + "\x01\x44\xac\0\0"s +
                                       std::string(12, '\0') + "\xb8\x01"s;
    const std::string comments = "\x03vorbis\x04\0\0\0test\x01\0\0\0\x07\0\0\0TITLE=x\x01"s;
    const std::string setup = "\x05vorbis setup";
    std::vector<std::uint8_t> ogg;
    for (const auto& page : {OggPage(7, 0, 0, {identification}), OggPage(7, 1, 0, {comments, setup}),
                             OggPage(99, 40, 0, {"another stream"}), OggPage(7, 2, 44100, {"audio"})})
        ogg.insert(ogg.end(), page.begin(), page.end());

    const auto tagged = plat::WithLoopTags(ogg, 20);
    ASSERT_TRUE(tagged.has_value());
    EXPECT_TRUE(Contains(*tagged, "TITLE=x"));
    EXPECT_TRUE(Contains(*tagged, "LOOPSTART=882"));
    const PageWalk walk = WalkPages(*tagged);
    EXPECT_TRUE(walk.checksumsHold);
    using Numbers = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    EXPECT_EQ(walk.serialAndSequence, (Numbers{{7, 0}, {7, 1}, {99, 40}, {7, 2}}));
    EXPECT_EQ(plat::WithLoopTags(*tagged, 20), tagged);
}

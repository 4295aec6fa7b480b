/*
 * Keeps the attempt and capture counts in memory and moves them to and from a file of fixed size.
 * Encoding lays down a tag, the version, both dimensions, the counts and a checksum; decoding
 * tests all of these, then the counts against each other, before it touches the caller's table.
 * Loading moves a refused file aside and answers whether saving over that path is allowed.
 * SaveRunCardHistory writes only when a history is set and cardHistorySavable holds.
 */
#include "card_history.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/platform/log.h"
#include "app/platform/paths.h"
#include "atomic_file.h"
#include "text_format.h"

CardHistory* cardHistory = nullptr;
bool cardHistorySavable = true;

namespace {

constexpr std::uint8_t kTag[4] = {'Z', 'M', 'C', 'H'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kCountsAt = 16;
// With 3 difficulties and 7 cards the counts take 2 * 3 * 7 * 4 = 168 bytes from offset 16, so the
// checksum sits at 184 in a file of 188.
constexpr std::size_t kChecksumAt = kCardHistoryFileSize - 4;
constexpr int kCounts = kCardDifficulties * kPracticeCards;

// Lowest byte first whatever the machine's own order: 0x0102 is stored as 02 01 00 00.
void PutU32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t GetU32(const std::uint8_t* at) {
    std::uint32_t v = 0;
    // Widened to unsigned before the shift, because a byte of 0x80 or more moved up by 24 would
    // not fit an int.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{at[i]} << (8 * i);
    return v;
}

// FNV-1a: a torn or edited file shows.
std::uint32_t Checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t h = 2166136261u;
    for (const std::uint8_t b : bytes) h = (h ^ b) * 16777619u;
    return h;
}

// "CardHistory.damaged.qkrn", else "CardHistory.damaged-2.qkrn" and on: never over an earlier one.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string stem = file.stem().string(), extension = file.extension().string();
    std::error_code ec;
    for (int n = 1;; ++n) {
        const std::string suffix = n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        const std::filesystem::path aside = file.parent_path() / (stem + suffix + extension);
        // The error_code overload answers false instead of throwing, which also ends the search.
        if (!std::filesystem::exists(aside, ec)) return aside;
    }
}

}  // namespace

TextId PracticeCardText(int card) {
    // Indexed by card, so the order must follow PracticeCard. Outside it kTextCount makes Tx give
    // an empty text.
    static constexpr TextId kNames[kPracticeCards] = {kTxCardFanMidBoss,   kTxCardStreamMidBoss, kTxCardCrossingMoon,
                                                      kTxCardInvertingBroom, kTxCardSunkenDawn,  kTxCardSixWayDusk,
                                                      kTxCardBloom};
    return card >= 0 && card < kPracticeCards ? kNames[card] : kTextCount;
}

const char* PracticeCardName(int card) { return Tx(PracticeCardText(card)); }

std::string CardTally(int difficulty, int card) {
    if (!cardHistory || difficulty < 0 || difficulty >= kCardDifficulties || card < 0 || card >= kPracticeCards)
        return {};
    return FormatText(Tx(kTxCardTally), cardHistory->captures[difficulty][card],
                      cardHistory->attempts[difficulty][card]);
}

std::array<std::uint8_t, kCardHistoryFileSize> EncodeCardHistory(const CardHistory& history) {
    std::array<std::uint8_t, kCardHistoryFileSize> file{};
    std::memcpy(file.data(), kTag, sizeof kTag);
    PutU32(&file[4], kVersion);
    PutU32(&file[8], kCardDifficulties);
    PutU32(&file[12], kPracticeCards);
    std::uint8_t* at = &file[kCountsAt];
    // DecodeCardHistory reads the tables in this same order; changing one side alone would swap
    // attempts and captures while the checksum still passed.
    for (const auto* table : {&history.attempts, &history.captures})
        for (const auto& row : *table)
            for (const std::uint32_t count : row) {
                PutU32(at, count);
                at += 4;
            }
    // Has to come last, as it covers every byte before it.
    PutU32(&file[kChecksumAt], Checksum(std::span(file).first(kChecksumAt)));
    return file;
}

bool DecodeCardHistory(std::span<const std::uint8_t> file, CardHistory& history, const char** why) {
    auto fail = [why](const char* reason) {
        *why = reason;
        return false;
    };
    if (file.size() < sizeof kTag || std::memcmp(file.data(), kTag, sizeof kTag) != 0)
        return fail("not a card history");
    // The exact size is settled before the fixed offsets below are read.
    if (file.size() != kCardHistoryFileSize) return fail("of the wrong size");
    if (GetU32(&file[4]) != kVersion || GetU32(&file[8]) != kCardDifficulties || GetU32(&file[12]) != kPracticeCards)
        return fail("of another layout");
    if (GetU32(&file[kChecksumAt]) != Checksum(file.first(kChecksumAt))) return fail("damaged (its checksum fails)");
    // Filled apart from `history`, so a refusal further down leaves the caller's counts untouched.
    CardHistory read{};
    const std::uint8_t* at = &file[kCountsAt];
    for (auto* table : {&read.attempts, &read.captures})
        for (auto& row : *table)
            for (std::uint32_t& count : row) {
                count = GetU32(at);
                at += 4;
            }
    // A matching checksum is not enough: 3 captures out of 2 attempts are refused too.
    for (int d = 0; d < kCardDifficulties; ++d)
        for (int c = 0; c < kPracticeCards; ++c)
            if (read.captures[d][c] > read.attempts[d][c]) return fail("of more captures than attempts");
    history = read;
    return true;
}

bool LoadCardHistory(CardHistory& history, const char* path) {
    // Emptied first, so a missing file and a refused one both leave all counts at zero.
    history = CardHistory{};
    const std::filesystem::path file = plat::ResolvePath(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) return true;
    // One byte more than the layout takes tells a longer file.
    std::vector<std::uint8_t> bytes(kCardHistoryFileSize + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // Closed before the rename below, since some systems will not rename an open file.
    in.close();
    const char* why = "";
    if (DecodeCardHistory(bytes, history, &why)) return true;
    const std::filesystem::path aside = AsideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        plat::Log("%s: %s, and it cannot be moved aside (%s): the card history starts empty and is not saved", path,
                  why, ec.message().c_str());
        return false;
    }
    plat::Log("%s: %s, kept as %s; the card history starts empty", path, why, aside.filename().string().c_str());
    return true;
}

bool SaveCardHistory(const CardHistory& history, const char* path) {
    const auto file = EncodeCardHistory(history);
    return SaveGameFile(path, file.data(), file.size());
}

void SaveRunCardHistory() {
    if (cardHistory && cardHistorySavable) SaveCardHistory(*cardHistory);
}

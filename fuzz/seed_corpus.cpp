// Writes the seed corpora of the fuzz targets, one folder each, under the
// folder given: whole files of each kind and the damaged shapes their readers
// must refuse or cut short. Made by the build so that no binary file is kept
// in the sources.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/input.h"
#include "app/platform/archive_format.h"
#include "app/system_data.h"
#include "audio/ogg_writer.h"
#include "world/replay_file.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Seeds = std::vector<std::pair<std::string, Bytes>>;

// Low byte first, whatever the machine's own order. The unsigned cast makes the shifts plain bit
// moves for negatives: -7 is written as f9 ff ff ff.
void Put(Bytes& bytes, std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// A size past the end gives the whole input, so a cut never reads beyond it.
Bytes Cut(const Bytes& bytes, std::size_t size) { return Bytes(bytes.begin(), bytes.begin() + std::min(size, bytes.size())); }

Bytes Prefixed(std::uint8_t first, Bytes bytes) {
    bytes.insert(bytes.begin(), first);
    return bytes;
}

// A file that cannot be opened gives an empty vector, not an error.
Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The count n written in the block is independent of the entries that follow, so a block can lie
// about its length. Each entry takes two 32-bit values: entries = 2 appends 16 bytes holding 0 to
// 3, even where n says 0x7fffffff.
Bytes WithBlock(Bytes head, std::int32_t stage, std::int32_t n, int entries) {
    Put(head, stage);
    Put(head, n);
    for (int i = 0; i < 2 * entries; ++i) Put(head, i);
    return head;
}

Seeds ReplaySeeds() {
    ReplayHeader header = ClearedReplayHeader();
    header.format = kReplayFormat;
    header.totalScore = 123456;
    header.randomSeed = 4242;
    InputStreams streams;
    // Stage 2 stays empty between two filled ones. Frames rise and pair one to one with the masks,
    // and eventIndex equals the number of events.
    for (const int stage : {1, 3}) {
        streams.stages[stage].eventFrames = {0, 100, 250};
        streams.stages[stage].eventMasks = {0, 16, 20};
        streams.stages[stage].eventIndex = 3;
    }
    const Bytes whole = EncodeReplay(header, streams, 77);
    // One seed byte comes before the header, hence the 1. The damaged blocks below are appended
    // straight after this prefix.
    const Bytes head = Cut(whole, 1 + sizeof(ReplayHeader));
    ReplayHeader other = header;
    other.format = 762;
    return {
        {"whole", whole},
        {"header_only", head},
        {"header_cut", Cut(whole, 300)},
        {"block_cut", Cut(whole, whole.size() - 5)},
        {"stage_0", WithBlock(head, 0, 1, 2)},
        {"stage_10", WithBlock(head, 10, 1, 2)},
        {"negative_count", WithBlock(head, 2, -7, 2)},
        {"huge_count", WithBlock(head, 2, 0x7fffffff, 2)},
        {"zero_count", WithBlock(head, 2, 0, 1)},
        {"other_format", EncodeReplay(other, streams, 3)},
        {"empty", Bytes{}},
    };
}

Seeds SettingsSeeds() {
    SystemData record;
    FillDefaultSystemData(record);
    record.progress = 1;
    // The score is above 4294967295, so it needs more than 32 bits and fills the upper half of a
    // 64-bit field too.
    RegisterScore(record, 1, 5000000000LL, 90, 2);
    const auto full = EncodeSystemData(record, 200);
    const Bytes whole(full.begin(), full.end());
    SystemData odd = record;
    // Fills the name to its last byte, leaving no terminating zero for a reader to stop at.
    std::memset(odd.name, 'A', sizeof odd.name);
    odd.screenMode = 9;
    odd.musicVolume = -1;
    const auto oddFile = EncodeSystemData(odd, 3);
    return {
        {"whole", whole},
        {"short", Cut(whole, 100)},
        {"seed_only", Cut(whole, 1)},
        {"odd_values", Bytes(oddFile.begin(), oddFile.end())},
        {"empty", Bytes{}},
    };
}

Seeds KeySeeds() {
    const KeyConfig defaults = DefaultKeyConfig();
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&defaults);
    const Bytes whole(raw, raw + sizeof defaults);
    KeyConfig odd = defaults;
    // Each value is just outside what the key target accepts: buttons go up to 31, keys up to 255,
    // and slowType is 0 or 1.
    odd.button[4] = 40;
    odd.key[9] = 300;
    odd.slowType = -1;
    const auto* oddRaw = reinterpret_cast<const std::uint8_t*>(&odd);
    // 55 bytes are 13 whole 32-bit fields and 3 bytes of the next, so the cut falls inside a
    // field.
    return {
        {"defaults", whole},
        {"cut_in_a_field", Cut(whole, 55)},
        {"out_of_range", Bytes(oddRaw, oddRaw + sizeof odd)},
        {"empty", Bytes{}},
    };
}

// Archives as the build packs them, with the fuzz target's key. The first
// byte is the target's: 0 takes the file as it stands, 1 seals a plain index.
bool ArchiveSeeds(const fs::path& work, Seeds& seeds) {
    const fs::path folder = work / "archive_files";
    fs::create_directories(folder / "img");
    std::ofstream(folder / "a.txt") << "first";
    std::ofstream(folder / "img" / "B.png") << "second, a little longer";
    const fs::path file = work / "packed.qkrn";
    std::string error;
    if (!plat::archive::PackFolder(folder, file, "fuzzingKeyOf12", error)) {
        std::fprintf(stderr, "archive seed: %s\n", error.c_str());
        return false;
    }
    const Bytes packed = ReadBytes(file);
    // The packed bytes are in memory by now, so the working files can go and leave only seed
    // folders under the root.
    fs::remove_all(folder);
    fs::remove(file);
    // The same archive with its index unscrambled, for the sealing mode.
    Bytes plain = packed;
    // The index length is stored at offset 12, low byte first. Widening the top byte before its
    // shift keeps a value of 128 or more out of an int's sign bit.
    const std::size_t indexSize = plain[12] | plain[13] << 8 | plain[14] << 16 | std::size_t(plain[15]) << 24;
    // Scrambling with the same key and start undoes itself. The target's sealing step applies it
    // once more, after computing the check over the plain index.
    plat::archive::Scramble(plain.data() + plat::archive::kHeaderSize, indexSize, "fuzzingKeyOf12", 0);
    // In index_cut the stated index length exceeds the bytes left, so sealing returns early and
    // the reader meets the short file as it is. In wrong_key no key differs: an index already
    // scrambled is sealed again, so its check is taken over scrambled bytes.
    seeds = {
        {"packed", Prefixed(0, packed)},
        {"plain_index", Prefixed(1, plain)},
        {"header_only", Prefixed(0, Cut(packed, plat::archive::kHeaderSize))},
        {"index_cut", Prefixed(1, Cut(plain, plat::archive::kHeaderSize + indexSize / 2))},
        {"wrong_key", Prefixed(1, packed)},
    };
    return true;
}

// Short music in the generator's own encoding. The first two bytes are the
// target's: the loop point in milliseconds.
bool OggSeeds(const fs::path& work, Seeds& seeds) {
    assets::audio::Stereo tone(4410);
    // A square wave that changes sign every 50 frames, the same in both channels.
    for (std::size_t i = 0; i < tone.Frames(); ++i) tone.left[i] = tone.right[i] = (i / 50 % 2) ? 0.3f : -0.3f;
    const fs::path looped = work / "looped.ogg", plain = work / "plain.ogg";
    if (!assets::audio::WriteOgg(looped, tone, 7, assets::audio::OggLoop{1000, 2000}) ||
        !assets::audio::WriteOgg(plain, assets::audio::Stereo(2205), 8, std::nullopt))
        return false;
    const Bytes loopedBytes = ReadBytes(looped), plainBytes = ReadBytes(plain);
    fs::remove(looped);
    fs::remove(plain);
    // Low byte first, as the target puts it together: 5000 is 0x1388, stored as 88 13.
    auto withLoop = [](std::uint16_t ms, Bytes ogg) {
        ogg.insert(ogg.begin(), {static_cast<std::uint8_t>(ms), static_cast<std::uint8_t>(ms >> 8)});
        return ogg;
    };
    seeds = {
        {"looped", withLoop(20, loopedBytes)},
        {"plain", withLoop(10, plainBytes)},
        {"loop_past_end", withLoop(5000, plainBytes)},
        {"cut", withLoop(10, Cut(loopedBytes, loopedBytes.size() / 2))},
    };
    return true;
}

Seeds PngSeeds() {
    // These 16 bytes end with the first chunk's length and type. The length 13 covers the width
    // and height, 4 bytes each, and the 5 bytes added after them.
    const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    auto sized = [&](std::uint32_t w, std::uint32_t h) {
        Bytes png = signature;
        // PNG stores numbers high byte first, the reverse of Put: 64 becomes 00 00 00 40.
        for (const std::uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(v >> shift));
        png.insert(png.end(), {8, 6, 0, 0, 0});
        return png;
    };
    // The target allows 1 to 16384 each way, so 0 and 70000 fall on either side. A cut at 20 bytes
    // keeps the 16 leading bytes and the width but loses the height.
    return {{"64x32", sized(64, 32)}, {"zero_wide", sized(0, 5)}, {"huge", sized(70000, 1)}, {"cut", Cut(sized(1, 1), 20)}};
}

// Each seed's name is its file name, so a second run overwrites the same files. The first failure
// stops the rest.
bool WriteSeeds(const fs::path& folder, const Seeds& seeds) {
    fs::create_directories(folder);
    for (const auto& [name, bytes] : seeds) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", (folder / name).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    input.ForgetFile();  // no key file of this program's own
    const fs::path root = argv[1];
    fs::create_directories(root);
    Seeds archive, ogg;
    // Evaluated left to right and stopped at the first failure: the archive and music seeds must
    // be built in the root before their lists are written out. A failure exits with 1, a wrong
    // command line with 2.
    const bool ok = ArchiveSeeds(root, archive) && OggSeeds(root, ogg) && WriteSeeds(root / "replay", ReplaySeeds()) &&
                    WriteSeeds(root / "settings", SettingsSeeds()) && WriteSeeds(root / "key", KeySeeds()) &&
                    WriteSeeds(root / "archive", archive) && WriteSeeds(root / "ogg", ogg) &&
                    WriteSeeds(root / "png", PngSeeds());
    return ok ? 0 : 1;
}

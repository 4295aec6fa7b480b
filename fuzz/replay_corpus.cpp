// Writes the seed corpus of the replay fuzz targets into the folder given:
// a whole replay and the damaged shapes the reader must refuse or cut short.
// Made by the build so that no binary file is kept in the sources.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "world/replay_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends v as four bytes, lowest first. The cast to unsigned makes the shift work on the bit
// pattern, so -7 becomes F9 FF FF FF.
void Put(Bytes& bytes, std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// The declared count n and the entries really written are separate, so a block can lie about its
// length. Taking head by value leaves the caller's prefix unchanged for the next block.
Bytes WithBlock(Bytes head, std::int32_t stage, std::int32_t n, int entries) {
    Put(head, stage);
    Put(head, n);
    // Two 4-byte values per entry, so 2 entries add 16 bytes holding 0, 1, 2, 3.
    for (int i = 0; i < 2 * entries; ++i) Put(head, i);
    return head;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    ReplayHeader header = ClearedReplayHeader();
    header.format = kReplayFormat;
    header.totalScore = 123456;
    header.randomSeed = 4242;
    InputStreams streams;
    for (const int stage : {1, 3}) {
        streams.stages[stage].eventFrames = {0, 100, 250};
        streams.stages[stage].eventMasks = {0, 16, 20};
        streams.stages[stage].eventIndex = 3;
    }
    const Bytes whole = EncodeReplay(header, streams, 77);
    // One byte precedes the header, hence the 1 in the length; the stage blocks are left off.
    const Bytes head(whole.begin(), whole.begin() + 1 + sizeof(ReplayHeader));
    ReplayHeader other = header;
    other.format = 762;

    // Dropping 5 bytes, not a multiple of 4, ends block_cut in the middle of a value. In
    // huge_count, 0x7fffffff entries of 8 bytes would need about 16 GiB, while only 16 bytes
    // follow.
    const std::pair<const char*, Bytes> files[] = {
        {"whole", whole},
        {"header_only", head},
        {"header_cut", Bytes(whole.begin(), whole.begin() + 300)},
        {"block_cut", Bytes(whole.begin(), whole.end() - 5)},
        {"stage_0", WithBlock(head, 0, 1, 2)},
        {"stage_10", WithBlock(head, 10, 1, 2)},
        {"negative_count", WithBlock(head, 2, -7, 2)},
        {"huge_count", WithBlock(head, 2, 0x7fffffff, 2)},
        {"zero_count", WithBlock(head, 2, 0, 1)},
        {"other_format", EncodeReplay(other, streams, 3)},
        {"empty", Bytes{}},
    };
    for (const auto& [name, bytes] : files) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}

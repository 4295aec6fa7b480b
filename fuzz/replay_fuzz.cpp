// Any bytes read as a replay's stage blocks fill at most ten stages 1..9 with
// frames and masks of equal count, never more entries than the bytes hold.
#include <cstddef>
#include <cstdint>
#include <span>

#include "world/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputStreams streams;
    const ReplayReach reach = DecodeStageBlocks(std::span<const std::uint8_t>(data, size), streams, "fuzz");
    std::size_t entries = 0;
    bool sound = reach.blocks >= 0 && reach.blocks <= 10 && streams.stages[0].eventFrames.empty() &&
                 reach.lastStage >= 0 && reach.lastStage <= 9 && reach.brokenStage >= 0 && reach.brokenStage <= 9;
    for (const InputStream& stream : streams.stages) {
        sound = sound && stream.eventFrames.size() == stream.eventMasks.size();
        entries += stream.eventFrames.size();
    }
    // Each entry is a frame and a mask of 4 bytes each, after the seed and header.
    const std::size_t body = size > 1 + sizeof(ReplayHeader) ? size - 1 - sizeof(ReplayHeader) : 0;
    if (sound && entries * 8 <= body) return 0;
    __builtin_trap();
}

// Any bytes read as a replay header give a header or a refusal, the refusal
// exactly when the bytes are too short, and never a name without its end.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "world/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReplayHeader header;
    const bool read = DecodeReplayHeader(std::span<const std::uint8_t>(data, size), header, "fuzz");
    const bool longEnough = size >= 1 + sizeof(ReplayHeader);
    if (read == longEnough && std::memchr(header.name, 0, sizeof header.name) != nullptr) return 0;
    __builtin_trap();
}

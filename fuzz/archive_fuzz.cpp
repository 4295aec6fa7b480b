// Any bytes read as a data archive give an index whose entries all lie inside
// the file, or a refusal with a reason; every entry then reads to its size.
// The first byte chooses whether the rest is taken as it stands or as a plain
// index to be checked and scrambled first, so that the fuzzer gets past the
// check into the index itself.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform/archive_format.h"

namespace {

constexpr const char* kKey = "fuzzingKeyOf12";

std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

void Seal(std::vector<std::uint8_t>& file) {
    using plat::archive::kHeaderSize;
    if (file.size() < kHeaderSize) return;
    const std::uint32_t indexSize = Get32(file, 12);
    if (indexSize > file.size() - kHeaderSize) return;
    std::uint8_t* index = file.data() + kHeaderSize;
    const std::uint32_t check = plat::archive::Check(index, indexSize);
    for (int i = 0; i < 4; ++i) file[16 + i] = static_cast<std::uint8_t>(check >> (8 * i));
    plat::archive::Scramble(index, indexSize, kKey, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<std::uint8_t> file(data + 1, data + size);
    if (data[0] & 1) Seal(file);
    std::istringstream in(std::string(file.begin(), file.end()));
    std::vector<plat::archive::Entry> entries;
    std::string error;
    if (!plat::archive::ReadIndex(in, file.size(), kKey, entries, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const std::uint64_t contentsStart = plat::archive::kHeaderSize + Get32(file, 12);
    for (const plat::archive::Entry& entry : entries) {
        if (entry.path.empty() || entry.offset < contentsStart || entry.offset > file.size() ||
            entry.size > file.size() - entry.offset)
            __builtin_trap();
        std::vector<std::uint8_t> contents;
        const bool read = plat::archive::ReadEntry(in, entry, kKey, contents);
        if (contents.size() != entry.size ||
            read != (plat::archive::Check(contents.data(), contents.size()) == entry.check))
            __builtin_trap();
    }
    return 0;
}

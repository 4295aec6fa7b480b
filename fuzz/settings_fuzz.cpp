// Any bytes read as the settings file leave every name terminated, and what
// was read is the file's: scrambling the record again with the file's seed
// gives the file back, except for the name ends the reader had to put in.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "app/system_data.h"

namespace {

bool IsNameEnd(std::size_t recordOffset) {
    if (recordOffset == offsetof(SystemData, name) + 20) return true;
    const std::size_t scores = offsetof(SystemData, scores);
    if (recordOffset < scores || recordOffset >= scores + sizeof(SystemData::scores)) return false;
    return (recordOffset - scores) % sizeof(ScoreEntry) == offsetof(ScoreEntry, name) + 20;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SystemData record;
    FillDefaultSystemData(record);
    DecodeSystemData(std::span<const std::uint8_t>(data, size), record, "fuzz");
    bool sound = std::memchr(record.name, 0, sizeof record.name) != nullptr && BoundedNameLength(record) <= 20;
    for (const auto& table : record.scores)
        for (const ScoreEntry& entry : table) sound = sound && entry.name[20] == 0;
    if (size > 0) {
        const auto again = EncodeSystemData(record, data[0]);
        const std::size_t compared = size < again.size() ? size : again.size();
        for (std::size_t i = 1; i < compared; ++i) sound = sound && (again[i] == data[i] || IsNameEnd(i - 1));
    }
    if (sound) return 0;
    __builtin_trap();
}

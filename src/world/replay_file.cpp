/*
 * Turns a game's header and recorded button changes into one block of bytes and back again. Saving
 * runs from a slot number through its path and EncodeReplay to an atomic file write. Loading reads
 * the bytes, unscrambles and checks the header, and only then walks the stage blocks.
 * LoadReplayFile decodes into locals first, so the shared replayBuffer and inputStreams change
 * together or not at all.
 */
#include "replay_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "app/atomic_file.h"
#include "app/file_scramble.h"
#include "app/input.h"
#include "app/platform/log.h"
#include "app/platform/paths.h"
#include "app/platform/random.h"
#include "app/platform/time.h"
#include "app/system_data.h"
#include "card_practice.h"
#include "play_state.h"
#include "player.h"

namespace {

constexpr std::size_t kHeaderBytes = sizeof(ReplayHeader);
constexpr std::size_t kHeadBytes = 1 + kHeaderBytes;  // seed byte and header
// Caps how much a file can append, because a stage number that comes twice is accepted and its
// events join the same stream. Bytes after the tenth block are left unread and do not count as
// damage.
constexpr int kMaxBlocks = 10;

void LogBadSlot() { plat::Log("Rep指定ミス"); }

// Low byte first on every platform: 258 becomes 02 01 00 00, and -1 becomes four FF bytes. The
// unsigned copy keeps the shifts well defined for negative values.
void PutInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
}

// The reverse of PutInt. It checks no bounds, so callers must first make sure that four bytes
// exist from `at` on.
std::int32_t IntAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | bytes[at + i];
    return static_cast<std::int32_t>(u);
}

// False when the file cannot be opened. What is read is bounded by the
// file's size, and by `limit` when given.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit = SIZE_MAX) {
    std::ifstream in(plat::ResolvePath(path), std::ios::binary);
    if (!in) return false;
    bytes.clear();
    for (std::istreambuf_iterator<char> it(in), end; it != end && bytes.size() < limit; ++it)
        bytes.push_back(static_cast<std::uint8_t>(*it));
    return true;
}

bool HasReplayFormat(const ReplayHeader& header, const char* name) {
    if (header.format == kReplayFormat) return true;
    plat::Log("%s: format %d, not a replay of format %d", name, header.format, kReplayFormat);
    return false;
}

bool IsSlot(int slot) {
    if (slot >= 0 && slot < kReplaySlots) return true;
    LogBadSlot();
    return false;
}

}  // namespace

// Slot 7 gives a name ending in _07.qkrn. A bad slot is answered without a log line, unlike in
// IsSlot.
std::string ReplaySlotPath(int slot) {
    if (slot < 0 || slot >= kReplaySlots) return {};
    char path[40];
    std::snprintf(path, sizeof path, "Replay/QKRN02_RepTrial_%02d.qkrn", slot);
    return path;
}

void BuildReplayHeader(ReplayHeader& header) {
    header = ClearedReplayHeader();
    // The last byte is left out of the copy, so the zero from the cleared header stays there and
    // ends the name even when all 20 bytes before it are used.
    if (systemData) std::memcpy(header.name, systemData->name, sizeof header.name - 1);
    header.difficulty = difficulty;
    header.playMode = playMode;
    header.startStage = startStage;
    header.livesAtStart = livesAtStart;
    header.continuesUsed = continuesUsed;
    header.totalScore = TotalScore();
    // A taken-over game goes on with the slow type of the replay it came from.
    header.slowType = static_cast<std::uint8_t>(takenOverStage != 0 ? player.slowType : input.config.slowType);
    header.takenOverStage = takenOverStage;
    header.takenOverFrame = takenOverFrame;
    // A practiceCard of -1 is stored as 0 and card 4 as 5, so the 0 found in older files still
    // means that no card was chosen.
    header.practiceCard = static_cast<std::uint8_t>(practiceCard + 1);
    header.randomSeed = randomSeed;
    plat::DateTime now;
    plat::GetDateTime(&now);
    const std::int32_t date[6] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    std::memcpy(header.date, date, sizeof date);
    header.format = kReplayFormat;
    std::memcpy(header.stageRecords, stageRecords, sizeof header.stageRecords);
}

std::vector<std::uint8_t> EncodeReplay(const ReplayHeader& header, const InputStreams& streams, std::uint8_t seed) {
    std::vector<std::uint8_t> out(kHeadBytes);
    // The seed stays in plain form, since the decoder needs it before it can read anything else.
    // Only the header is scrambled; the stage blocks follow as they are.
    out[0] = seed;
    std::memcpy(out.data() + 1, &header, kHeaderBytes);
    ScrambleBytes(out.data() + 1, kHeaderBytes, seed);
    for (int stage = 1; stage < kStreamStages; ++stage) {
        const InputStream& stream = streams.stages[stage];
        // Masks are read with the same index below, so eventMasks must hold at least n entries
        // too.
        const int n = std::min(stream.eventIndex, static_cast<int>(stream.eventFrames.size()));
        if (n <= 0) continue;
        PutInt(out, stage);
        PutInt(out, n);
        for (int i = 0; i < n; ++i) PutInt(out, stream.eventFrames[i]);
        // Each list ends with one entry that n does not count, frame -1 and mask 0. A block with n
        // = 2 therefore takes 8 + 3 * 8 = 32 bytes, the size the decoder works out again.
        PutInt(out, -1);
        for (int i = 0; i < n; ++i) PutInt(out, stream.eventMasks[i]);
        PutInt(out, 0);
    }
    return out;
}

bool DecodeReplayHeader(std::span<const std::uint8_t> bytes, ReplayHeader& header, const char* name) {
    header = ClearedReplayHeader();
    if (bytes.size() < kHeadBytes) {
        plat::Log("%s: %zu bytes, too short for a replay header", name, bytes.size());
        return false;
    }
    std::uint8_t plain[kHeaderBytes];
    std::memcpy(plain, bytes.data() + 1, kHeaderBytes);
    // The same call both scrambles and restores, so old replays stay readable only while a second
    // pass with the same seed undoes the first. It works on a copy because the input is read-only.
    ScrambleBytes(plain, kHeaderBytes, bytes[0]);
    std::memcpy(&header, plain, kHeaderBytes);
    // The name comes from the file and may fill all 21 bytes, yet it is used as a C string later.
    header.name[sizeof header.name - 1] = 0;
    return true;
}

// `at` moves on by whole blocks only, and a block is checked completely before its first event is
// stored, so a broken one adds nothing. Ending exactly at the last byte is a whole file; one to
// seven bytes left over count as damage.
ReplayReach DecodeStageBlocks(std::span<const std::uint8_t> bytes, InputStreams& streams, const char* name) {
    std::size_t at = kHeadBytes;
    ReplayReach reach;
    auto broken = [&](int stage) {
        reach.damaged = true;
        reach.brokenStage = stage;
    };
    while (reach.blocks < kMaxBlocks && at < bytes.size()) {
        const std::size_t left = bytes.size() - at;
        if (left < 8) {
            if (name) plat::Log("%s: stage block cut short after %d blocks", name, reach.blocks);
            // Its stage number is there when 4 bytes are.
            const std::int32_t stage = left >= 4 ? IntAt(bytes, at) : 0;
            broken(stage >= 1 && stage < kStreamStages ? stage : 0);
            break;
        }
        const std::int32_t stage = IntAt(bytes, at);
        const std::int32_t n = IntAt(bytes, at + 4);
        if (stage < 1 || stage >= kStreamStages) {
            if (name) plat::Log("%s: stage %d outside 1..9, later blocks skipped", name, stage);
            broken(0);
            break;
        }
        // Each event takes 8 bytes, the extra last entry too.
        const std::int64_t need = (std::int64_t{n} + 1) * 8;
        if (n < 0 || need > static_cast<std::int64_t>(left - 8)) {
            if (name) plat::Log("%s: stage %d claims %d events, %zu bytes left", name, stage, n, left - 8);
            broken(stage);
            break;
        }
        InputStream& stream = streams.stages[stage];
        const std::size_t frames = at + 8;
        // With n = 3 the frames start at at + 8, the masks at at + 24 and the next block at at +
        // 40.
        const std::size_t masks = frames + 4 * static_cast<std::size_t>(n + 1);
        // The bound is inclusive so that the closing entry is stored too: n events leave n + 1
        // entries in both vectors.
        for (std::int32_t i = 0; i <= n; ++i) {
            stream.eventFrames.push_back(IntAt(bytes, frames + 4 * i));
            stream.eventMasks.push_back(IntAt(bytes, masks + 4 * i));
        }
        at = masks + 4 * static_cast<std::size_t>(n + 1);
        ++reach.blocks;
        reach.lastStage = stage;
    }
    return reach;
}

bool SaveReplayFile(const ReplayHeader& header, const InputStreams& streams, const std::string& path) {
    const auto seed = static_cast<std::uint8_t>(plat::Random(250));
    const std::vector<std::uint8_t> bytes = EncodeReplay(header, streams, seed);
    return SaveGameFile(path, bytes.data(), bytes.size());
}

// A missing file touches neither output. An unreadable one has already overwritten `header` but
// leaves `streams` alone, as they are emptied only after the format check. Damaged stage blocks
// still give kRead; `reach` is where a caller learns of them.
ReplayLoad ReadReplayFile(const std::string& path, ReplayHeader& header, InputStreams& streams, ReplayReach* reach) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) return ReplayLoad::kMissing;
    if (!DecodeReplayHeader(bytes, header, path.c_str()) || !HasReplayFormat(header, path.c_str()))
        return ReplayLoad::kUnreadable;
    streams = InputStreams{};
    const ReplayReach read = DecodeStageBlocks(bytes, streams, path.c_str());
    if (reach) *reach = read;
    return ReplayLoad::kRead;
}

// A file with a damaged block is taken over as well, with the stages read before the break.
ReplayLoad LoadReplayFile(const std::string& path) {
    ReplayHeader header;
    InputStreams streams;
    const ReplayLoad result = ReadReplayFile(path, header, streams);
    if (result != ReplayLoad::kRead) return result;
    replayBuffer = header;
    inputStreams = std::move(streams);
    return result;
}

void SaveReplay(const ReplayHeader& header, int slot) {
    if (IsSlot(slot)) SaveReplayFile(header, inputStreams, ReplaySlotPath(slot));
}

void LoadReplayHeader(ReplayHeader& header, int slot) {
    header = ClearedReplayHeader();
    if (!IsSlot(slot)) return;
    const std::string path = ReplaySlotPath(slot);
    std::vector<std::uint8_t> bytes;
    // Reading stops after the seed and header, so the length of the recording does not matter. The
    // format check serves only its log line here: a header of another format is still handed over,
    // and callers can tell by its `format` field.
    if (ReadFile(path, bytes, kHeadBytes) && DecodeReplayHeader(bytes, header, path.c_str()))
        HasReplayFormat(header, path.c_str());
}

void LoadReplay(int slot) {
    if (IsSlot(slot)) LoadReplayFile(ReplaySlotPath(slot));
}

// The header is neither unscrambled nor checked for its format. The decoded streams are thrown
// away, and a file too short for a header answers like an empty slot, not as damaged.
ReplayReach ReadReplayReach(int slot) {
    std::vector<std::uint8_t> bytes;
    InputStreams streams;
    if (slot < 0 || slot >= kReplaySlots || !ReadFile(ReplaySlotPath(slot), bytes) || bytes.size() < kHeadBytes)
        return {};
    return DecodeStageBlocks(bytes, streams, nullptr);
}

void CopyStageRecordsFromReplay() { std::memcpy(stageRecords, replayBuffer.stageRecords, sizeof stageRecords); }

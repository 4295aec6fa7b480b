#pragma once
// Replay files: a seed byte, the scrambled header, then one block per stage
// with its recorded button changes. Slots 00..99 live in the Replay folder.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "input_streams.h"
#include "replay_header.h"
#include "replay_reach.h"

constexpr int kReplaySlots = 100;

// "Replay/QKRN02_RepTrial_%02d.qkrn"; empty for a slot outside 0..99.
std::string ReplaySlotPath(int slot);

// The header of the game being played: the play state, the settings and the
// time of saving.
void BuildReplayHeader(ReplayHeader& header);
// Writes `header` and the recorded streams into the slot's file, replacing it whole.
void SaveReplay(const ReplayHeader& header, int slot);
// The slot's header, or a cleared one when the slot cannot be read.
void LoadReplayHeader(ReplayHeader& header, int slot);
// Reads the slot into `replayBuffer` and `inputStreams` for playback; a slot
// that cannot be read leaves the buffer as it was.
void LoadReplay(int slot);
// How far the slot's stage blocks reach (nothing for an empty slot), for the
// browser: read quietly, as it is read for every page shown.
ReplayReach ReadReplayReach(int slot);
// The replay's stage records become the game's.
void CopyStageRecordsFromReplay();

// The same on any file, for the replay tool. Each failure logs one line
// naming the file.
bool SaveReplayFile(const ReplayHeader& header, const InputStreams& streams, const std::string& path);
enum class ReplayLoad { kRead, kMissing, kUnreadable };
// Into `replayBuffer` and `inputStreams`, which stay as they were unless kRead.
ReplayLoad LoadReplayFile(const std::string& path);
// Into `header` and `streams` (emptied first) alone, and how far the blocks
// reach into `reach` when given.
ReplayLoad ReadReplayFile(const std::string& path, ReplayHeader& header, InputStreams& streams,
                          ReplayReach* reach = nullptr);

// The file's bytes, scrambled with `seed`.
std::vector<std::uint8_t> EncodeReplay(const ReplayHeader& header, const InputStreams& streams, std::uint8_t seed);
// False, with `header` cleared, when the bytes are too short for a header.
bool DecodeReplayHeader(std::span<const std::uint8_t> bytes, ReplayHeader& header, const char* name);
// The stage blocks after the header, appended to `streams`, up to the first
// block that is malformed or cut short, which is logged under `name` (not
// when it is null).
ReplayReach DecodeStageBlocks(std::span<const std::uint8_t> bytes, InputStreams& streams, const char* name);

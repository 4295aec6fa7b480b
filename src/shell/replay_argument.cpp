#include "replay_argument.h"

#include "app/platform/log.h"
#include "app/transition.h"
#include "scenes/menu_system.h"
#include "world/replay_file.h"
#include "world/world_hooks.h"

namespace {

// Past the hundred slots: the file named at start.
constexpr int kFileSlot = kReplaySlots;

std::string& FilePath() {
    static std::string path;
    return path;
}

void LoadSlotOrFile(int slot) {
    if (slot == kFileSlot)
        LoadReplayFile(FilePath());
    else
        LoadReplay(slot);
}

}  // namespace

void PlayReplayArgument(const std::string& path) {
    ReplayHeader header;
    InputStreams streams;
    switch (ReadReplayFile(path, header, streams)) {
        case ReplayLoad::kRead:
            FilePath() = path;
            // Retries and later slots go through the same loader.
            worldHooks.loadReplay = LoadSlotOrFile;
            menuSystem.RequestGameStart(header.playMode, header.startStage, kFileSlot);
            return;
        case ReplayLoad::kMissing:
            plat::Log("%s: no such replay file", path.c_str());
            break;
        case ReplayLoad::kUnreadable:
            break;  // its reason is logged
    }
    ScheduleTransition(kTransitionTitle, 0, 1, -1);
}

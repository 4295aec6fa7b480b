/*
 * Defines the shared replay buffer, which starts cleared rather than all zero.
 */
#include "replay_header.h"

ReplayHeader ClearedReplayHeader() {
    ReplayHeader header{};
    header.livesAtStart = 2;
    return header;
}

ReplayHeader replayBuffer = ClearedReplayHeader();

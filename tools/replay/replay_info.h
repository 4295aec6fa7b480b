#pragma once
// What a replay file holds, for people (plain text) and programs (JSON); a
// damaged file says so, and how far its blocks reach.
#include <nlohmann/json.hpp>
#include <string>

#include "world/input_streams.h"
#include "world/replay_header.h"
#include "world/replay_reach.h"

std::string ReplayInfoText(const std::string& file, const ReplayHeader& header, const InputStreams& streams,
                           const ReplayReach& reach);
nlohmann::json ReplayInfoJson(const std::string& file, const ReplayHeader& header, const InputStreams& streams,
                              const ReplayReach& reach);

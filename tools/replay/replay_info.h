#pragma once
// What a replay file holds, for people (plain text) and programs (JSON).
#include <nlohmann/json.hpp>
#include <string>

#include "world/input_streams.h"
#include "world/replay_header.h"

std::string ReplayInfoText(const std::string& file, const ReplayHeader& header, const InputStreams& streams);
nlohmann::json ReplayInfoJson(const std::string& file, const ReplayHeader& header, const InputStreams& streams);

#pragma once
// The game on the headless backend for the replay tool: no window, no audio,
// no pacing, and no file of the player's touched. It runs in a scratch folder
// that holds only a link to the game data.
#include <filesystem>
#include <string>

#include "app/system_data.h"

class ToolSession {
public:
    // One session per process: the game is a set of globals.
    ToolSession() = default;
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    // Paths the caller names must be made absolute before this, as the
    // working folder changes. False, with `error` set, when it cannot start.
    bool Start(const std::filesystem::path& dataDir, const SystemData& settings, std::string& error);

    // The folder of the built data, or empty when it is not found.
    static std::filesystem::path DefaultDataDir();

    SystemData settings{};

private:
    std::filesystem::path scratch_, previous_;
    bool started_ = false;
};

// Settings for a tool run: the defaults of a fresh record, or a settings file
// read (never written). False, with `error` set, when the file cannot be read.
bool ToolSettings(const std::string& path, SystemData& settings, std::string& error);

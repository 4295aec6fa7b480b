#pragma once
// The thirteen actions, their joypad and keyboard bindings, and the per-frame
// held counters that menus and the game read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

enum class Action : int {
    down,
    left,
    right,
    up,
    shotForward,
    shotBackward,
    release,
    switchAttribute,
    slow,
    pause,
    decide,
    back,
    spare,  // polled and recorded, but nothing acts on it
};
constexpr int kActions = 13;

// "Save/Key.qkrn" holds this record byte for byte (little-endian, no header).
struct KeyConfig {
    std::int32_t button[kActions];  // joypad bit, 0..31
    std::int32_t key[kActions];     // DirectInput scan code, 0..255
    std::int32_t slowType;          // 0 slow while held, 1 each press toggles
};
static_assert(sizeof(KeyConfig) == 108);
static_assert(offsetof(KeyConfig, button) == 0 && offsetof(KeyConfig, key) == 52 &&
              offsetof(KeyConfig, slowType) == 104);

constexpr const char* kKeyConfigPath = "Save/Key.qkrn";

KeyConfig DefaultKeyConfig();
// Reads as many bytes as the file holds over `config`; values the poll could
// not use fall back to their default, with a log line each. False when the
// file cannot be opened (then `config` is untouched).
bool LoadKeyConfig(KeyConfig& config, const char* path);
// The file's bytes over `config`, as far as they reach, then bounded as above.
void DecodeKeyConfig(std::span<const std::uint8_t> file, KeyConfig& config, const char* name);
// Replaces the file atomically; false, with a log line, when it cannot be written.
bool SaveKeyConfig(const KeyConfig& config, const char* path);

// Held-frames counters indexed by action: 0 released, 1 on the first frame, at most 999.
struct ActionCounts {
    std::array<int, kActions> frames{};
    int& operator[](Action a) { return frames[static_cast<int>(a)]; }
    int operator[](Action a) const { return frames[static_cast<int>(a)]; }
};

// Held while a replay plays, Left Ctrl or the pad's right trigger shows it
// fast. Read as they are, beside the assignment; the fast-forward is no
// action and never recorded.
constexpr int kFastForwardKey = 29;     // L Ctrl
constexpr int kFastForwardButton = 13;  // RT

// While a replay plays, fixed keys and buttons control the watching: like the
// fast-forward, none is an action, none is recorded, and live play ignores
// them. On the pad, LB held turns the d-pad and X, Y, A into the second set.
enum class ViewerControl : int {
    pause,            // Space, Back
    step,             // Period, X: one frame while paused
    slower,           // 1..5 set the speed; LB + X
    faster,           // LB + Y
    back,             // Page Up, LB + left: 5 seconds back
    forward,          // Page Down, LB + right
    previousMoment,   // Home, LB + up: the start of the wave or boss phase before
    nextMoment,       // End, LB + down
    takeOver,         // Enter, LB + A
};
constexpr int kViewerControls = 9;
constexpr int kViewerSpeedKeys = 5;  // keys 1..5: the speeds from slowest to fastest

class Input {
public:
    // Defaults, then the file at `path` over them.
    explicit Input(std::string path = kKeyConfigPath);
    // Writes the assignment back to the file it came from.
    ~Input();
    // From now on the assignment is never written back (a program that plays
    // on its own copy).
    void ForgetFile() { path_.clear(); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Once per frame, before anything reads the counters.
    void Poll();
    // Clears both counter sets; with `restoreDefaults` also the assignment.
    void Reset(bool restoreDefaults);

    // Bind `action` to the lowest pad button (bits 4..27) / key held now,
    // swapping with the action of its group that had it. The four directions
    // are never reassigned, and arrow keys are never taken.
    void AssignButton(Action action);
    void AssignKey(Action action);

    KeyConfig config;
    // What menus read: bit k of the mask is set while action k is held.
    std::uint32_t heldMask = 0;
    ActionCounts counts;
    bool fastForwardHeld = false;
    // Held-frames counters of the watching controls, and the speed key
    // pressed this frame (0..4, -1 none).
    std::array<int, kViewerControls> viewerCounts{};
    int viewerSpeedKey = -1;
    // What the game reads; the replay layer fills it from the live set or a replay.
    std::uint32_t gameMask = 0;
    ActionCounts gameCounts;

private:
    void PollViewerControls(const std::uint8_t (&keys)[256], std::uint32_t pad);

    std::string path_;
    int heldSpeedKey_ = -1;
};

extern Input input;

// Moves `cursor` by `step` when a direction counter fires (on its first frame,
// then every 6 frames after half a second), wrapping past either end.
bool MoveCursor(int min, int upCounter, int max, int downCounter, int& cursor, int step);

// CP932 names for the key assignment scene; "?" for what has no name.
// `code` is the button bit minus 3, so the first button (bit 4) is "A".
const char* ButtonName(int code);
const char* KeyName(int scanCode);

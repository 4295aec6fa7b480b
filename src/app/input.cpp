/*
 * Turns the pad and keyboard state into counters of how many polls in a row each action has been
 * held. The constructor loads the bindings and the destructor saves them; Poll reads both devices
 * and updates the viewer controls and then the actions. AssignButton and AssignKey rebind an
 * action to whatever is pressed at that moment. MoveCursor takes two such counters and moves a
 * menu position with key repeat.
 */
#include "input.h"

#include <utility>

#include "app/platform/input.h"

Input input;

namespace {

constexpr int kMaxHeldFrames = 999;

// DirectInput scan codes and pad bits of the watching controls.
constexpr int kKeyDigit1 = 2, kKeyEnter = 28, kKeyPeriod = 52, kKeyLeftAlt = 56, kKeySpace = 57,
              kKeyRightAlt = 184, kKeyHome = 199, kKeyPageUp = 201, kKeyEnd = 207, kKeyPageDown = 209;
constexpr int kPadDown = 0, kPadLeft = 1, kPadRight = 2, kPadUp = 3, kPadA = 4, kPadX = 6, kPadY = 7, kPadLB = 8,
              kPadBack = 10;

// True at count 1, then at 36, 42, 48 and so on up to 996. Counters stop at 999, which 6 does not
// divide; a cap that it did would fire on every poll.
bool Fires(int counter) { return counter == 1 || (counter > 30 && counter % 6 == 0); }

// The actions that give up a binding when `action` (4..12) takes it. The first
// group includes 7, whose binding can be taken, though 7 itself swaps with nobody.
struct SwapGroup {
    int first, last;
};

SwapGroup GroupOf(int action) {
    // With first above last, the loop in Assign runs zero times.
    if (action == 7 || action == 12) return {1, 0};  // empty
    return action <= 8 ? SwapGroup{4, 8} : SwapGroup{9, 11};
}

// Swaps rather than duplicates within a group: if action 4 has code 10 and action 5 has 11, giving
// 11 to action 4 leaves 10 with action 5.
void Assign(std::int32_t (&codes)[kActions], int action, int code) {
    if (action < static_cast<int>(Action::shotForward) || action >= kActions) return;
    const SwapGroup group = GroupOf(action);
    for (int other = group.first; other <= group.last; ++other) {
        if (codes[other] == code) {
            codes[other] = codes[action];
            break;
        }
    }
    codes[action] = code;
}

bool IsArrowKey(int scanCode) {
    return scanCode == 200 || scanCode == 203 || scanCode == 205 || scanCode == 208;
}

}  // namespace

Input::Input(std::string path) : config(DefaultKeyConfig()), path_(std::move(path)) {
    // `path` has been moved from by now, so the member is the one to read.
    LoadKeyConfig(config, path_.c_str());
}

// A failed write keeps the previous file; there is nobody left to tell.
Input::~Input() {
    if (!path_.empty()) SaveKeyConfig(config, path_.c_str());
}

void Input::Poll() {
    const std::uint32_t pad = plat::GetJoypadState();
    std::uint8_t keys[256];
    plat::GetKeyboardState(keys);
    heldMask = 0;
    fastForwardHeld = keys[kFastForwardKey] != 0 || ((pad >> kFastForwardButton) & 1) != 0;
    PollViewerControls(keys, pad);
    for (int k = 0; k < kActions; ++k) {
        // Bindings come from a file, so the button is masked to a valid shift and the key is
        // range-checked before indexing.
        const int key = config.key[k];
        const bool held = ((pad >> (config.button[k] & 31)) & 1) != 0 ||
                          (key >= 0 && key < 256 && keys[key] != 0);
        int& frames = counts.frames[k];
        if (held) {
            heldMask |= 1u << k;
            if (frames < kMaxHeldFrames) ++frames;
        } else {
            frames = 0;
        }
    }
}

void Input::PollViewerControls(const std::uint8_t (&keys)[256], std::uint32_t pad) {
    const auto button = [pad](int bit) { return ((pad >> bit) & 1) != 0; };
    const bool shift = button(kPadLB);
    // Alt+Enter switches the screen mode; it takes nothing over.
    const bool alt = keys[kKeyLeftAlt] != 0 || keys[kKeyRightAlt] != 0;
    // The position in this list is the control's index in viewerCounts. LB works as a shift: X
    // alone drives entry 1, X with LB entry 2.
    const bool held[kViewerControls] = {
        keys[kKeySpace] != 0 || button(kPadBack),
        keys[kKeyPeriod] != 0 || (!shift && button(kPadX)),
        shift && button(kPadX),
        shift && button(kPadY),
        keys[kKeyPageUp] != 0 || (shift && button(kPadLeft)),
        keys[kKeyPageDown] != 0 || (shift && button(kPadRight)),
        keys[kKeyHome] != 0 || (shift && button(kPadUp)),
        keys[kKeyEnd] != 0 || (shift && button(kPadDown)),
        (keys[kKeyEnter] != 0 && !alt) || (shift && button(kPadA)),
    };
    for (int c = 0; c < kViewerControls; ++c) viewerCounts[c] = held[c] ? std::min(viewerCounts[c] + 1, kMaxHeldFrames) : 0;
    int heldNow = -1;
    // With several digits down the highest wins, as later ones overwrite; -1 means none.
    for (int k = 0; k < kViewerSpeedKeys; ++k)
        if (keys[kKeyDigit1 + k] != 0) heldNow = k;
    // A key held on is not pressed again.
    viewerSpeedKey = heldNow != heldSpeedKey_ ? heldNow : -1;
    // Stored after the comparison: holding digit 1 gives 0 on its first poll and -1 on the next
    // ones.
    heldSpeedKey_ = heldNow;
}

// An action still held counts from 1 again at the next Poll and so looks newly pressed. The viewer
// counters are not cleared.
void Input::Reset(bool restoreDefaults) {
    heldMask = 0;
    counts = {};
    gameMask = 0;
    gameCounts = {};
    if (restoreDefaults) config = DefaultKeyConfig();
}

void Input::AssignButton(Action action) {
    const std::uint32_t pad = plat::GetJoypadState();
    // Bits 0 to 3 are the pad's directions and cannot be bound. The lowest pressed bit wins; with
    // none, the binding stays.
    for (int bit = 4; bit <= 27; ++bit) {
        if ((pad >> bit) & 1) {
            Assign(config.button, static_cast<int>(action), bit);
            return;
        }
    }
}

void Input::AssignKey(Action action) {
    std::uint8_t keys[256];
    plat::GetKeyboardState(keys);
    for (int code = 0; code < 256; ++code) {
        // Arrow keys are passed over, so one still held from moving through a menu does not become
        // the binding.
        if (keys[code] != 0 && !IsArrowKey(code)) {
            Assign(config.key, static_cast<int>(action), code);
            return;
        }
    }
}

// Wraps at the ends: from 0 to 4 with step 1, up at 0 gives 4 and down at 4 gives 0. This expects
// the range to be a whole number of steps. If both counters fire, up wins.
bool MoveCursor(int min, int upCounter, int max, int downCounter, int& cursor, int step) {
    if (Fires(upCounter)) {
        cursor += cursor > min ? -step : max - min;
        return true;
    }
    if (Fires(downCounter)) {
        cursor += cursor < max ? step : min - max;
        return true;
    }
    return false;
}

// Any text given to the replay tool as a record script gives steps of rising
// frames and masks of the thirteen buttons, or a refusal of one line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "replay_playback.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<ScriptStep> steps;
    std::string error;
    if (!ParseRecordScript(std::string(reinterpret_cast<const char*>(data), size), steps, error))
        return !error.empty() && error.find('\n') == std::string::npos ? 0 : (__builtin_trap(), 0);
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].frame < 0 || steps[i].mask >= 8192 || (i > 0 && steps[i].frame <= steps[i - 1].frame))
            __builtin_trap();
    return 0;
}

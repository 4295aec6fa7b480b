// Any bytes given to the model parser end in a model or a one-line reason,
// never in a crash, a hang or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/platform/mqo_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::MqoModel model;
    std::string error;
    const bool parsed = plat::ParseMqo(std::string_view(reinterpret_cast<const char*>(data), size), model, error);
    // A model comes without a reason, a refusal with a reason of one line.
    if (parsed == error.empty() && error.find('\n') == std::string::npos) return 0;
    __builtin_trap();
}

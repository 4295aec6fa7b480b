#include <cstdlib>

#include "system_locale.h"

namespace plat {

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as
// the C library itself picks the messages' locale.
std::string SystemLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace plat

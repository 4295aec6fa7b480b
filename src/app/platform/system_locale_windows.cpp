#include <windows.h>

#include "system_locale.h"
#include "wide_text.h"

namespace plat {

// The language of the user's interface, as Windows names locales ("ja-JP").
std::string SystemLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID id = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(id, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return "";
    return text::Narrow(name);
}

}  // namespace plat

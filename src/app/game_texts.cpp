/*
 * Builds the text table from game_texts.inc and serves it by id, converting each UTF-8 entry to
 * CP932 when first asked for.
 */
#include "game_texts.h"

#include <string>

#include "app/platform/text.h"

namespace {

struct Entry {
    FontIndex font;
    int box;
    const char* utf8[kLanguageCount];
};

// TextId is generated from the same list, which keeps each row's index equal to its id.
constexpr Entry kEntries[kTextCount] = {
#define TEXT(id, font, box, ja, en) {font, box, {ja, en}},
#include "game_texts.inc"
#undef TEXT
};

}  // namespace

const char* TextIn(TextId id, Language language) {
    // Converted once each, on first use; the pointers stay valid.
    static std::string converted[kLanguageCount][kTextCount];
    static bool done[kLanguageCount][kTextCount] = {};
    if (id < 0 || id >= kTextCount) return "";
    // A language value other than 1 falls back to column 0, the Japanese.
    const int l = static_cast<int>(language) == 1 ? 1 : 0;
    if (!done[l][id]) {
        converted[l][id] = text::ToCp932(kEntries[id].utf8[l]);
        done[l][id] = true;
    }
    return converted[l][id].c_str();
}

const char* Tx(TextId id) { return TextIn(id, GameLanguage()); }

TextPlace PlaceOf(TextId id) {
    if (id < 0 || id >= kTextCount) return {kFont18, 0};
    return {kEntries[id].font, kEntries[id].box};
}

/*
 * Fills the shared font table, replacing handles already made on an earlier call.
 */
#include "fonts.h"

#include "app/platform/font.h"
#include "app/platform/text.h"

FontEntry fonts[kFontCount] = {{-1, 12}, {-1, 18}, {-1, 26}, {-1, 34}};

void LoadFonts() {
    static bool fileAdded = false;
    // Done once it succeeds; a failed add is tried again on the next call.
    if (!fileAdded) fileAdded = plat::AddFontFile("data/data1.qkrn");
    for (FontEntry& font : fonts) {
        if (font.handle >= 0) plat::DeleteFont(font.handle);
        font.handle = plat::CreateFont(SJ("小塚明朝 Pro M"), font.size, 1, true);
    }
}

#include "fonts.h"

#include "app/language.h"
#include "app/platform/font.h"
#include "app/platform/text.h"

FontEntry fonts[kFontCount] = {{-1, 12}, {-1, 18}, {-1, 26}, {-1, 34}};

void LoadFonts() {
    static bool fileAdded = false;
    if (!fileAdded) fileAdded = plat::AddFontFile("data/data1.qkrn");
    for (FontEntry& font : fonts) {
        if (font.handle >= 0) plat::DeleteFont(font.handle);
        // At 12 pixels the face's hints drop strokes of Latin capitals (the
        // stem of D, the bowl of R), which the English HUD cannot spare.
        const bool light = font.size == 12 && InEnglish();
        font.handle = plat::CreateFont(SJ("小塚明朝 Pro M"), font.size, 1, true,
                                       light ? plat::Hinting::kLight : plat::Hinting::kFace);
    }
}

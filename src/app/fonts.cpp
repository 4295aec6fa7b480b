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
        // At the game's sizes the face's hints drop the bars of Latin capitals
        // at the cap line and the baseline (a 12-pixel D shows a bare stem,
        // an 18-pixel B opens at the bottom), which English cannot spare;
        // light hinting keeps them, and every width stays as it was.
        font.handle = plat::CreateFont(SJ("小塚明朝 Pro M"), font.size, 1, true,
                                       InEnglish() ? plat::Hinting::kLight : plat::Hinting::kFace);
    }
}

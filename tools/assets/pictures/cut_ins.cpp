// The cut-in portraits, each with a white and a black cell: the heroine
// Fennika, the boss Nocra calm and in earnest, and the two mid-bosses.
#include "pictures/cast.h"
#include "pictures/families.h"
#include "pictures/portrait.h"

namespace assets::pictures {
namespace {

// A portrait wears the same colours as the character's sprite.
PortraitStyle PortraitOf(const ChibiLook& look) {
    PortraitStyle s;
    s.skin = look.skin;
    s.hair = look.hair;
    s.hairShade = look.hairShade;
    s.iris = look.eyes;
    s.outfit = look.witchHat ? look.hat : look.dress;
    s.outfitShade = look.dressShade;
    s.trim = look.witchHat ? look.hatBand.Mix(look.trim, 0.5) : look.trim;
    s.wing = look.wing;
    s.aura = look.aura.WithAlpha(0.5);
    s.witch = look.witchHat;
    return s;
}

PortraitStyle Nocra(int attribute, bool earnest) {
    PortraitStyle s = PortraitOf(NocraLook(attribute));
    s.eyeOpen = earnest ? 0.78 : 1.0;
    s.smile = !earnest;
    s.orb = earnest;
    s.tilt = earnest ? 0.0 : -0.06;
    return s;
}

// The mid-bosses are fairies of the larger kind: the fan-caster wears twin
// tails and smiles, the stream-caster wears her hair long, fair and stern.
PortraitStyle MidBoss(int attribute, bool stern) {
    PortraitStyle s = PortraitOf(FairyLook(attribute, true));
    s.twinTails = !stern;
    s.tilt = stern ? 0.05 : -0.04;
    if (stern) {
        s.hair = Hex(0xf4e2a0);
        s.hairShade = Hex(0xc0a060);
        s.eyeOpen = 0.82;
        s.smile = false;
    }
    return s;
}

void WritePortraitPair(PictureWriter& out, const std::string& file, const std::function<PortraitStyle(int)>& style) {
    const Grid grid{2, 1, 300, 500};
    Canvas sheet(grid.Width(), grid.Height());
    ForEachCell(sheet, grid, 2, [&](cairo_t* cr, int attribute) { DrawPortrait(cr, style(attribute)); });
    out.Write(sheet, file);
}

}  // namespace

void DrawCutInPictures(PictureWriter& out) {
    WritePortraitPair(out, "img/CutIn/CutIn_Fennika.png", [](int a) { return PortraitOf(FennikaLook(a)); });
    WritePortraitPair(out, "img/CutIn/CutIn_Nocra02.png", [](int a) { return Nocra(a, false); });
    WritePortraitPair(out, "img/CutIn/CutIn_Nocra03.png", [](int a) { return Nocra(a, true); });
    WritePortraitPair(out, "img/CutIn/CutIn_Yousei01.png", [](int a) { return MidBoss(a, false); });
    WritePortraitPair(out, "img/CutIn/CutIn_Yousei02.png", [](int a) { return MidBoss(a, true); });
}

}  // namespace assets::pictures

/*
 * Builds the colour sets that DrawChibi and the portraits read. Each function starts from a
 * default ChibiLook, sets what stays the same in both attributes (skin, hair, wing shape, hat and
 * cape), then lets Wear copy in the outfit chosen by the attribute. The outfit tables are built on
 * the first call and shared by later ones, while the returned look is the caller's own copy.
 */
#include "pictures/cast.h"

#include "pictures/sprite_look.h"

namespace assets::pictures {
namespace {

// What changes with the attribute: eyes, clothes, wings, aura and hat.
struct Outfit {
    // The tables below fill these fields by position, so a change of order here must be repeated
    // in each row.
    Rgba eyes, dress, dressShade, trim, wing, wingEdge, aura, hat, hatBand;
};

// Overwrites all nine outfit colours, so any exception for a single character has to come after
// this call.
void Wear(ChibiLook& look, const Outfit& o) {
    look.eyes = o.eyes;
    look.dress = o.dress;
    look.dressShade = o.dressShade;
    look.trim = o.trim;
    look.wing = o.wing;
    look.wingEdge = o.wingEdge;
    look.aura = o.aura;
    look.hat = o.hat;
    look.hatBand = o.hatBand;
}

const Rgba kCoolAura = Hex(0x8fd4ff, 0.45), kWarmAura = Hex(0xe0409a, 0.45);

}  // namespace

ChibiLook FennikaLook(int attribute) {
    // The two empty entries are hat and hatBand. They hold the default Rgba, which is opaque
    // black, and go unused because witchHat stays false.
    static const Outfit outfits[2] = {{Hex(0x3a86d8),
                                       Hex(0xffffff),
                                       Hex(0xc2d6f2),
                                       Hex(0x4a8ee0),
                                       Hex(0xc8eeff, 0.85),
                                       Hex(0x3f96e4),
                                       kCoolAura,
                                       {},
                                       {}},
                                      {Hex(0xc8306e),
                                       Hex(0x33203e),
                                       Hex(0x140a1a),
                                       Hex(0xd8449c),
                                       Hex(0x521470, 0.9),
                                       Hex(0xe650ac),
                                       kWarmAura,
                                       {},
                                       {}}};
    ChibiLook l;
    l.skin = Hex(0xfbe8df);
    l.hair = Hex(0xf6dcea);
    l.hairShade = Hex(0xd4a0c2);
    l.wings = Wings::Butterfly;
    // The comparison serves as the index: kBlack picks row 1, any other value row 0.
    Wear(l, outfits[attribute == kBlack]);
    return l;
}

ChibiLook FairyLook(int attribute, bool large) {
    static const Outfit outfits[2] = {{Hex(0x2f78c8),
                                       Hex(0xffffff),
                                       Hex(0xc8dcf0),
                                       Hex(0x4aa0a0),
                                       Hex(0xd8f2ff, 0.7),
                                       Hex(0x58a8e8),
                                       kCoolAura,
                                       {},
                                       {}},
                                      {Hex(0xd0306a),
                                       Hex(0x2e1c38),
                                       Hex(0x12091a),
                                       Hex(0xb83a70),
                                       Hex(0x5a1a70, 0.7),
                                       Hex(0xe050a8),
                                       kWarmAura,
                                       {},
                                       {}}};
    ChibiLook l;
    l.skin = Hex(0xfbe9de);
    l.hair = large ? Hex(0xbfe0ff) : Hex(0xd2efc8);
    l.hairShade = large ? Hex(0x6f9ed6) : Hex(0x7fb07a);
    // Twin adds two tails in DrawHairBack, whereas Short has no back hair there at all, so the two
    // sizes also differ in outline.
    l.hairStyle = large ? Hair::Twin : Hair::Short;
    l.wings = Wings::Fairy;
    // Has to run before the trim is replaced below, as it would otherwise put the table's trim
    // back.
    Wear(l, outfits[attribute == kBlack]);
    // The larger fairies wear a deeper trim, so the two kinds tell apart.
    if (large) l.trim = attribute == kBlack ? Hex(0xd0409a) : Hex(0x4a7ed8);
    return l;
}

ChibiLook NocraLook(int attribute) {
    // The empty entries here are wing and wingEdge. As default colours they are opaque, not
    // transparent; it is the wings setting, left at None, that keeps DrawChibi from painting them.
    static const Outfit outfits[2] = {{Hex(0xe0a030),
                                       Hex(0xffffff),
                                       Hex(0xd0c8ec),
                                       Hex(0x8a70d0),
                                       {},
                                       {},
                                       Hex(0x9ad0ff, 0.5),
                                       Hex(0xf6f4ff),
                                       Hex(0x6a8ae0)},
                                      {Hex(0xe0a030),
                                       Hex(0x2a1834),
                                       Hex(0x0e0612),
                                       Hex(0xa02048),
                                       {},
                                       {},
                                       Hex(0xd83a90, 0.5),
                                       Hex(0x1e1028),
                                       Hex(0xe0407a)}};
    ChibiLook l;
    l.skin = Hex(0xf8e6e0);
    l.hair = Hex(0xd6cdec);
    l.hairShade = Hex(0x857ab6);
    // Besides adding the hat, this flag drops the blossom in DrawHead and makes PortraitOf take
    // the hat colour for the outfit.
    l.witchHat = true;
    l.cape = true;
    Wear(l, outfits[attribute == kBlack]);
    return l;
}

}  // namespace assets::pictures

// The good ending's five illustrations: the night coming undone, dawn over
// the hills, the two of them talking, the great tree in bloom as the
// butterflies leave, and full spring.
#include <cmath>

#include "pictures/cast.h"
#include "pictures/families.h"
#include "pictures/motifs.h"
#include "pictures/scenery.h"
#include "pictures/sprite_look.h"

namespace assets::pictures {
namespace {

constexpr int kW = 800, kH = 600;
const Rgba kBlossom = Hex(0xffb0cc);

// The two on the ending pictures, with a softer aura than in play.
ChibiLook Heroine() {
    // Takes the cast's look into a local object and replaces only the aura, so other pictures that
    // ask for this look are not affected.
    ChibiLook l = FennikaLook(kWhite);
    l.aura = Hex(0xfff0f6, 0.5);
    return l;
}

ChibiLook Witch() {
    ChibiLook l = NocraLook(kBlack);
    l.aura = Hex(0xd8a0ff, 0.45);
    return l;
}

// The scene is layered back to front, so the order of calls decides what covers what. One
// generator with a fixed seed serves the random parts, which keeps the picture the same from run
// to run; adding or moving a call that uses it can change what later calls draw.
void NightUndone(PictureWriter& out) {
    Canvas c(kW, kH);
    cairo_t* cr = c.Cr();
    SplitMix64 rng(501);
    SkyGradient(cr, kW, kH, Hex(0x0a0820), Hex(0x241a4a), Hex(0x6a3a6a));
    Stars(cr, rng, kW, 380, 160);
    SoftDot(cr, 560, 170, 170, Hex(0xffeef6, 0.35));
    cairo_arc(cr, 560, 170, 78, 0, kTau);
    // The inner circle is shifted up and left of the disc's centre, which puts the highlight off
    // centre. The outer radius of 80 slightly exceeds the disc's 78, so the gradient covers it to
    // the rim.
    SetRadial(cr, 540, 150, 10, 560, 170, 80, {{0, Hex(0xfffef4)}, {1, Hex(0xf4e0e8)}});
    cairo_fill(cr);
    Hill(cr, rng, kW, kH, 440, 30, Hex(0x2a1c44), Hex(0x160e28));
    Hill(cr, rng, kW, kH, 500, 24, Hex(0x1a1030), Hex(0x0a0614));
    CherryTree(cr, rng, 170, 560, 300, 0.2, Hex(0x0a0610), kBlossom);
    // The petals come last so that they drift in front of the tree and hills.
    FallingPetals(cr, rng, kW, kH, 40, kBlossom);
    out.Write(c, "img/System/ED/ED_Graphic1.png");
}

void Dawn(PictureWriter& out) {
    Canvas c(kW, kH);
    cairo_t* cr = c.Cr();
    SplitMix64 rng(502);
    SkyGradient(cr, kW, kH, Hex(0x2a2c6a), Hex(0xe89ab8), Hex(0xffd8a0));
    // Glow and disc share a centre at y 430. The hill painted next, at about 420, hides the sun's
    // lower part and makes it rise from behind the ridge.
    SoftDot(cr, 400, 430, 260, Hex(0xfff0c0, 0.8));
    cairo_arc(cr, 400, 430, 46, 0, kTau);
    SetColour(cr, Hex(0xfffaf0));
    cairo_fill(cr);
    Hill(cr, rng, kW, kH, 420, 26, Hex(0x8a6a9a), Hex(0x6a4a7a));
    // Seven trees stand 120 pixels apart from x 40 to 760, every second one 10 pixels lower so the
    // row does not look ruled. They precede the nearer hill, which may overlap them.
    for (int i = 0; i < 7; ++i)
        CherryTree(cr, rng, 40 + i * 120, 470 + (i % 2) * 10, 110, 0.55, Hex(0x3a2430), kBlossom);
    Hill(cr, rng, kW, kH, 500, 18, Hex(0x5a3a5a), Hex(0x2a1a30));
    FallingPetals(cr, rng, kW, kH, 60, kBlossom);
    out.Write(c, "img/System/ED/ED_Graphic2.png");
}

// This is the fourth picture of the ending, although it is defined before the third; the number in
// the file name counts, not the order here.
void GreatTree(PictureWriter& out) {
    Canvas c(kW, kH);
    cairo_t* cr = c.Cr();
    SplitMix64 rng(503);
    SkyGradient(cr, kW, kH, Hex(0x7ab0e8), Hex(0xc8e0f8), Hex(0xfff0f4));
    Hill(cr, rng, kW, kH, 470, 30, Hex(0x9ad090), Hex(0x5a9a60));
    CherryTree(cr, rng, 250, 500, 215, 1.0, Hex(0x4a3038), kBlossom);
    FallingPetals(cr, rng, kW, kH, 120, kBlossom);
    // A white and a black butterfly rising away into the sky.
    const double flight[4][3] = {{470, 250, 40}, {530, 180, 34}, {420, 150, 28}, {500, 95, 22}};
    // Each row of the table holds x, y and size. Size falls from 40 to 22 as y climbs from 250 to
    // 95, so the higher butterflies seem farther away. The parity of i picks both the look and the
    // side they lean to.
    for (int i = 0; i < 4; ++i) {
        const double x = flight[i][0], y = flight[i][1], size = flight[i][2];
        PaintGlowing(
            cr, [=](cairo_t* p) { ButterflyPath(p, x, y, size, -kTau / 4 + (i % 2 ? 0.3 : -0.3)); },
            LookOf(i % 2), {x, y, size / 2, size * 0.2, size * 0.06, 0.6});
    }
    ChibiPose back;
    // Half a turn less 0.5 radians, about 151 degrees, shows her from behind at a slight angle,
    // facing into the scene.
    back.yaw = kTau / 2 - 0.5;
    back.flap = 0.9;
    DrawChibi(cr, 600, 480, 2.6, Heroine(), back);
    out.Write(c, "img/System/ED/ED_Graphic4.png");
}

void TheTwo(PictureWriter& out) {
    Canvas c(kW, kH);
    cairo_t* cr = c.Cr();
    SplitMix64 rng(504);
    // Day on the left turning to night on the right.
    SetLinear(cr, 0, 0, kW, 0, {{0, Hex(0xffe6ee)}, {0.5, Hex(0xb0a0d8)}, {1, Hex(0x1a1440)}});
    cairo_paint(cr);
    Stars(cr, rng, kW, 300, 20);
    SoftDot(cr, 120, 120, 140, Hex(0xfff4d0, 0.8));
    CrescentPath(cr, 690, 110, 50, 18, -2.4);
    SetColour(cr, Hex(0xfff8e8));
    cairo_fill(cr);
    Hill(cr, rng, kW, kH, 470, 20, Hex(0x8a7aa8), Hex(0x3a2a50));
    FallingPetals(cr, rng, kW, kH, 90, kBlossom);
    // The yaws have opposite signs so that the two face each other across the picture. The witch
    // is placed 140 pixels higher, at y 360 against 500.
    ChibiPose towardRight;
    towardRight.yaw = 0.7;
    towardRight.flap = 0.8;
    DrawChibi(cr, 210, 500, 2.6, Heroine(), towardRight);
    ChibiPose towardLeft;
    towardLeft.yaw = -0.7;
    towardLeft.flap = 0;
    DrawChibi(cr, 630, 360, 2.6, Witch(), towardLeft);
    out.Write(c, "img/System/ED/ED_Graphic3.png");
}

void FullSpring(PictureWriter& out) {
    Canvas c(kW, kH);
    cairo_t* cr = c.Cr();
    SplitMix64 rng(505);
    SkyGradient(cr, kW, kH, Hex(0x5a9ae0), Hex(0xa8d0f4), Hex(0xf4f8ff));
    SoftDot(cr, 150, 90, 120, Hex(0xffffff, 0.7));
    Hill(cr, rng, kW, kH, 430, 40, Hex(0xb8e0a8), Hex(0x7ab87a));
    // Each tree stands farther right, lower and larger than the one before, from size 150 at (470,
    // 470) to 270 at (790, 558). Drawing the smallest first lets the nearer ones overlap it.
    for (int i = 0; i < 5; ++i)
        CherryTree(cr, rng, 470 + i * 80, 470 + i * 22, 150 + i * 30, 1.0, Hex(0x4a3038), kBlossom);
    // Painted after the trees, so this ridge at about 540 covers the foot of the last one, which
    // stands at 558.
    Hill(cr, rng, kW, kH, 540, 20, Hex(0x8ac880), Hex(0x5a9a5a));
    // A path of fallen petals winding into the distance.
    cairo_move_to(cr, 260, 600);
    // The two curves start and end on the bottom edge, at x 260 and 400, and meet in a point at
    // (470, 440); the narrowing gives the path its depth.
    cairo_curve_to(cr, 330, 520, 420, 500, 470, 440);
    cairo_curve_to(cr, 430, 500, 380, 540, 400, 600);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xffd0e0, 0.8));
    cairo_fill(cr);
    FallingPetals(cr, rng, kW, kH, 160, kBlossom);
    out.Write(c, "img/System/ED/ED_Graphic5.png");
}

}  // namespace

void DrawEndingPictures(PictureWriter& out) {
    NightUndone(out);
    Dawn(out);
    TheTwo(out);
    GreatTree(out);
    FullSpring(out);
}

}  // namespace assets::pictures

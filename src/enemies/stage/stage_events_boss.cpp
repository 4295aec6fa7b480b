// The events of the boss fight: its name and cut-in, the spell
// declarations and the bloom flash.
#include <cmath>

#include "app/language.h"
#include "app/platform/draw.h"
#include "event_drawing.h"
#include "stage_events.h"
#include "world/object_helpers.h"
#include "world/state_hash.h"

namespace {

constexpr int kChapter1 = 1;
constexpr int kBossNameRow = 39;
constexpr int kCardNameRow = 40;
constexpr int kCardGlowRow = 41;
constexpr int kCutInRow = 59;
constexpr int kBloomRow = 17;

}  // namespace

// Carries the fields that Update advances from frame to frame. A new field of that kind belongs
// here too, or two runs could drift apart while their digests still agree.
void C_EventBossText::HashState(StateHash& h) const {
    h.Add(kEventBossText);
    C_EventBase::HashState(h);
    for (const int v : {kind, value, alpha, bandHalf}) h.Add(v);
    h.Add(slide);
    h.Add(stretch);
}

// Runs from frame 0 to 130. Four steps of 64 take alpha from 0 to 256; the 31 steps of 9 from
// frame 100 take off 279, so it ends below zero. slide goes from 3 to 50 in 94 half-pixel steps.
bool C_EventBossText::Update() {
    const int a = age;
    if (a == 0) {
        slide = 3.0;
        alpha = 0;
    }
    if (a <= 3) {
        alpha += 64;
        stretch -= 1.0;
    }
    if (a <= 93) slide += 0.5;
    // Eleven steps of 5 open the band by 55 pixels each way, and eleven more from frame 100 close
    // it. Both ranges must stay equally long, or the band would not return to its starting height.
    if (a >= 10 && a <= 20) bandHalf += 5;
    if (a >= 100 && a <= 110) bandHalf -= 5;
    if (a >= 100 && a <= 130) alpha -= 9;
    if (a == 130) return false;
    ++age;
    return true;
}

void C_EventBossText::Draw() {
    using namespace event_draw;
    if (kind != kChapter1) return;
    plat::SetBlendMode(plat::kBlendInvertDest, alpha);
    FilledBox(kFieldLeft, 300 - bandHalf, kFieldRight, 300 + bandHalf, 255, 255, 255);
    plat::SetBlendMode(plat::kBlendAlpha, alpha);
    // The name drifts one pixel right a frame, from x 320 to 400, while the band behind it is
    // open.
    if (age >= 20 && age <= 100) Rotated(kBossNameRow, 0, 300 + age, 300, 1, 0);
    // slide moves in halves; truncating it keeps the picture on whole pixels.
    Pivot(kCutInRow, 1, 800 + std::trunc(slide), 350, 300, 250, stretch, 1.0, 0);
}

void C_EventSpell::HashState(StateHash& h) const {
    h.Add(kEventSpell);
    C_EventBase::HashState(h);
    for (const int v : {kind, card, alpha}) h.Add(v);
    HashObjectRef(h, boss);
    h.Add(stretch);
    h.Add(closing);
}

// Eight steps of 0.5 bring stretch from 5.0 to 1.0. The event then stays until closing is set from
// outside, after which alpha loses 15 a frame: 17 frames from 255.
bool C_EventSpell::Update() {
    const int a = age;
    if (a == 0) stretch = 5.0;
    if (a <= 7) stretch -= 0.5;
    if (closing) {
        alpha -= 15;
        if (alpha <= 0) return false;
    }
    ++age;
    return true;
}

void C_EventSpell::Draw() {
    using namespace event_draw;
    if (kind != kChapter1) return;
    plat::SetBlendMode(plat::kBlendAlpha, alpha);
    plat::SetBrightness(255, 255, 255);
    // A Japanese name runs down beside the field, an English one across its
    // top right, below the enemy life bar (y 40..45).
    struct Place {
        double x, y, pivotX, pivotY;
    };
    // Indexed by the language's number, so the entries must keep the order of that enum.
    static constexpr Place kPlaces[kLanguageCount] = {{710, 300, 32, 300}, {405, 72, 200, 24}};
    const Place& at = kPlaces[static_cast<int>(GameLanguage())];
    Pivot(kCardNameRow, card, at.x, at.y, at.pivotX, at.pivotY, 1.0, stretch, 0);
    // Base color 0 tints the glow cyan and 1 magenta. With another color, or with no boss, it
    // keeps the white set above.
    if (boss) {
        if (boss->baseColor == 0)
            plat::SetBrightness(0, 255, 255);
        else if (boss->baseColor == 1)
            plat::SetBrightness(255, 0, 255);
    }
    Pivot(kCardGlowRow, card, at.x, at.y, at.pivotX, at.pivotY, 1.0, stretch, 0);
    plat::SetBrightness(255, 255, 255);
}

void C_EventBloom::HashState(StateHash& h) const {
    h.Add(kEventBloom);
    C_EventBase::HashState(h);
    h.Add(barHalf);
}

// Five steps of 5 widen the bars by 25 each way, and five from frame 60 take that back. The event
// itself lasts until frame 100.
bool C_EventBloom::Update() {
    const int a = age;
    if (a <= 4) barHalf += 5;
    if (a >= 60 && a <= 64) barHalf -= 5;
    if (a == 100) return false;
    ++age;
    return true;
}

void C_EventBloom::Draw() {
    using namespace event_draw;
    const int h = barHalf;
    ClipToField();
    plat::SetBlendMode(plat::kBlendInvertDest, 255);
    for (int x = 200; x <= 600; x += 100) FilledBox(x - h, 0, x + h, 600, 255, 255, 255);
    for (int y = 100; y <= 500; y += 100) FilledBox(0, y - h, 800, y + h, 255, 255, 255);
    plat::SetBlendMode(plat::kBlendNone, 255);
    // These frames lie inside the span where the bars are fully open. The centres at y 50, 150 and
    // so on to 550 fall midway between the horizontal bars.
    if (age > 5 && age < 60)
        for (int i = 0; i < 6; ++i) Rotated(kBloomRow, i, 400, 50 + 100 * i, 1, 0);
    ClipBack();
}

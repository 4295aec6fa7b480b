// The events of the chapter's first half: the opening message, the title
// and the boss warning.
#include <algorithm>
#include <cmath>

#include "app/language.h"
#include "app/platform/draw.h"
#include "app/sound.h"
#include "event_drawing.h"
#include "stage_events.h"
#include "world/object_helpers.h"
#include "world/state_hash.h"

namespace {

constexpr int kMessageRow = 16;
constexpr int kTitleLineRow = 19;
constexpr int kTitleCharRow = 20;
constexpr int kTitleWordRow = 21;
constexpr int kWarningRow = 18;
constexpr double kUpsideDown = 3.1415;
constexpr int kWarningSound = 14;

// Steps of 3 land exactly on 255 when started from 0, after 85 calls. The windows that call this
// are 119 frames long, so a line is full before its window ends.
void FadeIn(int& alpha) {
    if (alpha < 255) alpha += 3;
}
// Steps down while alpha is 0 or more, so it comes to rest just below zero: 255 reaches -1 after
// 64 calls. Code that reads the alpha must not expect an exact 0.
void FadeOut(int& alpha) {
    if (alpha >= 0) alpha -= 4;
}

}  // namespace

void C_EventStareMessage::HashState(StateHash& h) const {
    h.Add(kEventStareMessage);
    C_EventBase::HashState(h);
    h.Add(screenAlpha);
    for (const int v : lineAlpha) h.Add(v);
    h.Add(gap);
}

// The three lines fade in 90 frames apart, with windows that overlap. The first two fade out
// together from frame 301, the third from 401, and the event ends at frame 560.
bool C_EventStareMessage::Update() {
    const int a = age;
    if (a > 0 && a < 120) FadeIn(lineAlpha[0]);
    if (a > 90 && a < 210) FadeIn(lineAlpha[1]);
    if (a > 180 && a < 300) FadeIn(lineAlpha[2]);
    if (a > 300) {
        FadeOut(lineAlpha[0]);
        FadeOut(lineAlpha[1]);
    }
    if (a > 400) FadeOut(lineAlpha[2]);
    // The gap first creeps open by one pixel every other frame, 89 pixels by frame 358, then tears
    // open by 6 a frame for 139 frames, another 834.
    if (a > 180 && a < 360 && a % 2 == 0) ++gap;
    if (a > 360 && a < 500) gap += 6;
    // Fifty steps of 5 take 250 off the backdrop's alpha. By then the lines have had time to fade.
    if (a > 479 && a < 530) screenAlpha -= 5;
    if (a == 560) return false;
    ++age;
    return true;
}

void C_EventStareMessage::Draw() {
    using namespace event_draw;
    ClipToField();
    plat::SetBlendMode(plat::kBlendAlpha, screenAlpha);
    FilledBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, 255, 255, 255);
    // Two black panels cover the white box and part at x 400, so the white shows through as gap
    // grows. Once gap is wider than the field, their inner edges lie outside it and the clip keeps
    // them out of sight.
    FilledBox(kFieldLeft, kFieldTop, 400 - gap, kFieldBottom, 0, 0, 0);
    FilledBox(400 + gap, kFieldTop, kFieldRight, kFieldBottom, 0, 0, 0);
    // Japanese columns from the right; English lines from the top.
    static const double kPlaces[kLanguageCount][3][2] = {{{550, 300}, {240, 540}, {400, 380}},
                                                         {{400, 190}, {400, 300}, {400, 410}}};
    const auto& places = kPlaces[static_cast<int>(GameLanguage())];
    for (int i = 0; i < 3; ++i) {
        plat::SetBlendMode(plat::kBlendAlpha, lineAlpha[i]);
        Rotated(kMessageRow, i, places[i][0], places[i][1], 1, 0);
    }
    ClipBack();
}

void C_EventStageTitle::HashState(StateHash& h) const {
    h.Add(kEventStageTitle);
    C_EventBase::HashState(h);
    h.Add(slide);
    h.Add(alpha);
    h.Add(lineScale);
    for (const double v : charScale) h.Add(v);
}

// The line grows first, the five characters follow one by one, and from frame 430 the characters
// shrink before the line does. Update ends the event at frame 601.
bool C_EventStageTitle::Update() {
    const int a = age;
    slide += 0.3;
    if (a < 300 && alpha < 255)
        ++alpha;
    else if (alpha > 0)
        --alpha;
    if (a < 430) {
        if (lineScale < 1.0) lineScale += 0.02;
        // Character i starts after frame 100 + 20 * i: the first at 101, the last at 181. At 0.05
        // a frame each takes about 20 frames, so one is nearly full as the next begins. The min
        // stops rounding from carrying the scale past 1.0.
        for (int i = 0; i < 5; ++i)
            if (a > 100 + 20 * i && charScale[i] < 1.0) charScale[i] = std::min(charScale[i] + 0.05, 1.0);
    } else {
        // At 0.01 a frame a full character needs about 100 frames to vanish, five times as long as
        // it took to appear. The max keeps the scale from turning negative, which would mirror the
        // picture.
        for (double& s : charScale)
            if (s > 0) s = std::max(s - 0.01, 0.0);
    }
    if (a > 500 && lineScale > 0) lineScale -= 0.02;
    if (a > 600) return false;
    ++age;
    return true;
}

void C_EventStageTitle::Draw() {
    using namespace event_draw;
    const int s = static_cast<int>(std::trunc(slide));
    // Distances back from the last character. The step from the third to the fourth is 64 instead
    // of 32, which leaves a gap of one character.
    const int offsets[5] = {160, 128, 96, 32, 0};
    ClipToField();
    plat::SetBlendMode(plat::kBlendAlpha, alpha);
    plat::SetBrightness(0, 0, 0);
    Pivot(kTitleLineRow, 0, 400 + s, 500, 496, 16, 1.0, lineScale, 0);
    Pivot(kTitleLineRow, 0, 432 - s, 100, 496, 16, 1.0, lineScale, 0);
    plat::SetBrightness(255, 255, 255);
    for (int i = 0; i < 5; ++i) {
        // Each character is drawn twice, the second time turned about the point (400, 300): x
        // values add up to 800 and y values to 600. A change to one position needs the matching
        // change in the other.
        Pivot(kTitleCharRow, i, 400 + s - offsets[i], 500, 16, 16, charScale[i], 1.0, 0);
        Pivot(kTitleCharRow, i, 400 + offsets[i] - s, 100, 16, 16, charScale[i], 1.0, kUpsideDown);
    }
    Pivot(kTitleWordRow, 0, 320 + s, 535, 128, 16, 1, 1, 0);
    Pivot(kTitleWordRow, 1, 480 - s, 65, 128, 16, 1, 1, kUpsideDown);
    // The mirror shows the subtitle upside down only; an English reader gets
    // it the right way up under the chapter's name as well.
    if (InEnglish()) Pivot(kTitleWordRow, 1, 320 + s, 560, 128, 16, 1, 1, 0);
    // The inverting copy of each line lies 32 pixels beside the black one, to the right below and
    // to the left above.
    plat::SetBlendMode(plat::kBlendInvertDest, alpha);
    Pivot(kTitleLineRow, 0, 432 + s, 500, 496, 16, 1.0, lineScale, 0);
    Pivot(kTitleLineRow, 0, 400 - s, 100, 496, 16, 1.0, lineScale, 0);
    ClipBack();
    plat::SetBrightness(255, 255, 255);
}

void C_EventWarning::HashState(StateHash& h) const {
    h.Add(kEventWarning);
    C_EventBase::HashState(h);
    h.Add(angle);
    h.Add(flashAlpha);
    h.Add(alarms);
}

bool C_EventWarning::Update() {
    const int a = age;
    // Sounds at frames 0, 70, 140 and 210, four alarms in all. Each flash loses 4 a frame from 255
    // and is spent after 64 frames, before the next alarm sets it again.
    if (a <= 210 && a % 70 == 0) {
        PlayEffect(400, kWarningSound);
        flashAlpha = 255;
        ++alarms;
    }
    if (flashAlpha > 0) flashAlpha -= 4;
    ++age;
    angle -= 0.2;
    // Tested after the increment, so the update that starts at age 300 is the last.
    return age <= 300;
}

void C_EventWarning::Draw() {
    using namespace event_draw;
    // The parity of the alarm count picks the colors: the first and third alarms subtract red and
    // add magenta, the second and fourth subtract green and add cyan.
    const bool odd = alarms % 2 == 1;
    ClipToField();
    plat::SetBlendMode(plat::kBlendSubtract, flashAlpha);
    plat::SetBrightness(odd ? 255 : 0, odd ? 0 : 255, 0);
    FilledBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, 255, 255, 255);
    plat::SetBlendMode(plat::kBlendAdd, flashAlpha);
    plat::SetBrightness(odd ? 255 : 0, odd ? 0 : 255, 255);
    Rotated(kWarningRow, 0, 400, 300, 1, angle * kDegToRad);
    plat::SetBrightness(255, 255, 255);
    ClipBack();
}

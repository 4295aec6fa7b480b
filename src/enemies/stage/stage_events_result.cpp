// The chapter result: bars, the chapter's figures, the clear bonus and the
// grade; the decide button then ends the chapter.
#include <cstdint>

#include "app/fonts.h"
#include "app/input.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "app/game_texts.h"
#include "app/platform/text.h"
#include "app/sound.h"
#include "app/text_format.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "event_drawing.h"
#include "stage_events.h"
#include "world/play_names.h"
#include "world/play_state.h"
#include "world/stage_record.h"
#include "world/state_hash.h"

namespace {

constexpr int kBarFull = 25;
constexpr int kExtraLifeAge = 350;
constexpr int kExtraLifeSound = 1;

// 32-bit arithmetic: a huge bonus wraps as it always did.
std::int32_t ClearBonus() {
    // A zero count is taken as 1, so it does not wipe out the clear bonus: 0 and 30 give
    // 3,000,000. The product is formed in 64 bits and then cut down: 300 and 100 give
    // 3,000,000,000, which becomes -1,294,967,296.
    const std::int64_t bloom = bloomBonusSeconds != 0 ? bloomBonusSeconds : 1;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bloom * clearBonusSeconds * 100000));
}

void Text(int x, int y, const char* text, int font) {
    plat::DrawText(x, y, text, plat::GetColor(255, 255, 255), font);
}

}  // namespace

void C_EventResult::HashState(StateHash& h) const {
    h.Add(kEventResult);
    C_EventBase::HashState(h);
    h.Add(fadeAlpha);
    h.Add(bonus);
    for (const int v : barHalf) h.Add(v);
    h.Add(stageFinished);
}

bool C_EventResult::Update() {
    const int a = age;
    // Fixed once at the start, so the figure on screen and the points added later are the same.
    if (a == 0) bonus = ClearBonus();
    // Repeated eleven times up to frame 100, so that bullets and lasers which appear after the
    // first sweep go too.
    if (a <= 100 && a % 10 == 0) {
        EraseAllBullets();
        FadeAllLasers();
    }
    // Bar k opens during the five frames from 100 + 50 * k, 5 pixels a frame, and stops at 25,
    // which is kBarFull. Draw waits for that value before it writes the row's text, so the steps
    // and the constant must agree.
    for (int k = 0; k < 5; ++k)
        if (a >= 100 + 50 * k && a <= 104 + 50 * k) barHalf[k] += 5;
    if (a > 250 && fadeAlpha < 255) ++fadeAlpha;
    // age passes this value once, so the bonus and the life are given once. Unlimited lives is a
    // marker value and must not be counted up.
    if (a == kExtraLifeAge) {
        currentRecord.score += bonus;
        if (lives != kUnlimitedLives) ++lives;
        PlayEffect(400, kExtraLifeSound);
    }
    // Update keeps returning true, so the event goes on running after this. Without the flag, a
    // button still down would finish the stage again on the next frame.
    if (a > 500 && !stageFinished && input.gameCounts[Action::decide] != 0) {
        stageFinished = true;
        FinishStage();
        StopAllMusic();
    }
    ++age;
    return true;
}

void C_EventResult::Draw() {
    using namespace event_draw;
    ClipToField();
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    for (int k = 0; k < 5; ++k) {
        const int h = barHalf[k], y = 100 + 100 * k;
        if (h != 0) FilledBox(0, y - h, 800, y + h, 0, 0, 0);
    }
    // The fade goes over the bars but under the text, so the figures stay readable on black.
    if (fadeAlpha != 0) {
        plat::SetBlendMode(plat::kBlendAlpha, fadeAlpha);
        FilledBox(0, 0, 800, 600, 0, 0, 0);
    }
    plat::SetBlendMode(plat::kBlendAlpha, 255);
    const int font = fonts[kFont18].handle;
    if (barHalf[0] >= kBarFull) Text(240, 85, Tx(kTxStageRecord), fonts[kFont26].handle);
    const char* const labels[] = {Tx(kTxStageTimeLeft), Tx(kTxStageBloom), Tx(kTxStageBonus), Tx(kTxStageGrade)};
    // Entries pair with labels by position, and row k uses entry k - 1 because bar 0 holds the
    // heading. The grade stays empty until the frame after the bonus has been added.
    const std::string values[] = {FormatText(Tx(kTxSeconds), clearBonusSeconds),
                                  FormatText(Tx(kTxPoints), bloomBonusSeconds), FormatThousands(bonus),
                                  age > kExtraLifeAge ? GradeName(StageGrade()) : ""};
    for (int k = 1; k < 5; ++k) {
        if (barHalf[k] < kBarFull) continue;
        const int y = 90 + 100 * k;
        Text(260, y, labels[k - 1], font);
        Text(360, y, Tx(kTxStageColon), font);
        if (!values[k - 1].empty()) Text(410, y, values[k - 1].c_str(), font);
    }
    ClipBack();
}

// Effects of the menus and messages.
#include <array>

#include "sfx_toolkit.h"
#include "sound_effects.h"

namespace assets::audio::sfx {

Mono MenuDecide() {
    Mono out = Make(0.6);
    AddBell(out, 0.0, MidiToHz(88), 0.45, 0.8f, 4.0, 1.2);   // E6
    AddBell(out, 0.06, MidiToHz(95), 0.5, 0.7f, 4.0, 1.0);   // B6
    AddNoise(out, 0.0, 0.01, Band::High, Sweep{6000.0, 6000.0}, 0.7, Strike{0.3, 0.0, 0.01}, 11);
    AddEcho(out, 0.09, 0.25f, 5000.0);
    FadeOut(out, 0.05);
    return out;
}

Mono PowerUp() {
    Mono out = Make(1.0);
    // A major arpeggio a fifth up each turn, each note a little square and a bell.
    constexpr std::array<int, 6> kNotes = {72, 76, 79, 84, 88, 91};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        const double at = 0.045 * double(i);
        const double hz = MidiToHz(kNotes[i]);
        AddTone(out, Wave::Square, at, 0.18, Sweep{hz, hz, 0.001, 0.004, 30.0}, Strike{0.18, 0.004, 0.16});
        AddBell(out, at, hz * 2, 0.5, 0.35f, 3.0, 0.8);
    }
    AddEcho(out, 0.11, 0.3f, 6000.0);
    FadeOut(out, 0.08);
    return out;
}

Mono Alarm() {
    // Two falling beeps; it must be over before the next one, 1.17 s later.
    constexpr double kBeep = 0.26;
    const auto gate = [](double t) { return t < 0.01 ? t / 0.01 : t > kBeep - 0.04 ? (kBeep - t) / 0.04 : 1.0; };
    Mono out = Make(1.0);
    for (int beep = 0; beep < 2; ++beep) {
        const double at = 0.3 * beep;
        AddTone(out, Wave::Saw, at, kBeep, Sweep{990.0, 740.0, kBeep},
                [&](double t) { return 0.3 * gate(t); });
        AddTone(out, Wave::Square, at, kBeep, Sweep{495.0, 370.0, kBeep},
                [&](double t) { return 0.2 * gate(t); });
    }
    Soften(out, 5000.0);
    AddRoom(out, 0.5, 0.4f);
    FadeOut(out, 0.1);
    return out;
}

}  // namespace assets::audio::sfx

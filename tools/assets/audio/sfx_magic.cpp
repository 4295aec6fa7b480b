// Shots, lasers and magic.
#include "sfx_toolkit.h"
#include "sound_effects.h"

namespace assets::audio::sfx {

Mono Ignition() {
    // Heard on every frame that something is hit: a tiny dry spark.
    Mono out = Make(0.07);
    AddNoise(out, 0.0, 0.05, Band::Mid, Sweep{5200.0, 2600.0, 0.05}, 1.4, Strike{1.0, 0.0, 0.04}, 21);
    AddTone(out, Wave::Triangle, 0.0, 0.035, Sweep{1900.0, 900.0, 0.035}, Strike{0.35, 0.0, 0.03});
    FadeOut(out, 0.01);
    return out;
}

Mono Gun() {
    // The beam snaps on with a falling zap, then hums as it burns.
    Mono out = Make(0.9);
    AddTone(out, Wave::Saw, 0.0, 0.3, Sweep{2400.0, 220.0, 0.25}, Strike{0.5, 0.003, 0.3});
    AddTone(out, Wave::Square, 0.0, 0.8, Sweep{110.0, 110.0, 0.001, 0.02, 37.0}, Strike{0.3, 0.02, 0.75});
    AddNoise(out, 0.0, 0.6, Band::Mid, Sweep{6000.0, 900.0, 0.4}, 1.0, Strike{0.5, 0.002, 0.5}, 41);
    Soften(out, 7000.0);
    AddRoom(out, 0.55, 0.35f);
    FadeOut(out, 0.1);
    return out;
}

Mono Shot() {
    // Very frequent: short, round, no top end to tire the ear.
    Mono out = Make(0.09);
    AddTone(out, Wave::Sine, 0.0, 0.08, Sweep{1500.0, 620.0, 0.06}, Strike{1.0, 0.002, 0.075});
    AddTone(out, Wave::Sine, 0.0, 0.06, Sweep{3000.0, 1240.0, 0.06}, Strike{0.2, 0.002, 0.04});
    AddNoise(out, 0.0, 0.02, Band::Mid, Sweep{3000.0, 3000.0}, 1.0, Strike{0.25, 0.0, 0.015}, 51);
    FadeOut(out, 0.015);
    return out;
}

Mono Warp() {
    // A quick swirl upwards, wobbling as it goes.
    Mono out = Make(0.7);
    AddTone(out, Wave::Sine, 0.0, 0.6, Sweep{260.0, 1700.0, 0.55, 0.06, 24.0}, Strike{0.55, 0.3, 0.3});
    AddTone(out, Wave::Triangle, 0.0, 0.6, Sweep{390.0, 2550.0, 0.55}, Strike{0.2, 0.3, 0.25});
    AddNoise(out, 0.0, 0.6, Band::Mid, Sweep{500.0, 5000.0, 0.5}, 3.0, Strike{0.6, 0.35, 0.2}, 91);
    AddEcho(out, 0.07, 0.3f, 4000.0);
    FadeOut(out, 0.08);
    return out;
}

Mono Echo() {
    // A long, deep swirl that rings back from far away.
    Mono out = Make(2.2);
    AddTone(out, Wave::Sine, 0.0, 1.0, Sweep{620.0, 140.0, 0.9, 0.05, 9.0}, Strike{0.6, 0.05, 0.9});
    AddTone(out, Wave::Saw, 0.0, 1.0, Sweep{311.0, 70.0, 0.9}, Strike{0.15, 0.05, 0.8});
    AddNoise(out, 0.0, 1.0, Band::Mid, Sweep{3000.0, 300.0, 0.9}, 4.0, Strike{0.5, 0.1, 0.8}, 101);
    AddEcho(out, 0.19, 0.5f, 2500.0);
    AddRoom(out, 0.8, 0.4f);
    FadeOut(out, 0.3);
    return out;
}

Mono Release() {
    // The gauge let go: a rush of air rising to a bright chord over a boom.
    Mono out = Make(2.4);
    AddNoise(out, 0.0, 0.7, Band::Mid, Sweep{250.0, 7000.0, 0.5}, 1.5, Strike{0.8, 0.45, 0.25}, 131);
    constexpr double kPeak = 0.45;
    for (int midi : {74, 81, 86, 88, 93}) {  // D A D E A: open and bright
        AddBell(out, kPeak, MidiToHz(midi), 1.6, 0.3f, 3.0, 1.5);
    }
    AddTone(out, Wave::Sine, kPeak, 1.2, Sweep{90.0, 38.0, 0.6}, Strike{0.9, 0.005, 1.1});
    AddNoise(out, kPeak, 1.8, Band::High, Sweep{6000.0, 6000.0}, 0.8, Strike{0.25, 0.01, 1.6}, 132);
    AddRoom(out, 0.85, 0.45f);
    FadeOut(out, 0.3);
    return out;
}

}  // namespace assets::audio::sfx

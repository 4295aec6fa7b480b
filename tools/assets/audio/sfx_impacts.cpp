// Explosions and impacts.
#include "sfx_toolkit.h"
#include "sound_effects.h"
#include "voices.h"

namespace assets::audio::sfx {

namespace {

// A low thump: the body of every blast and impact.
void AddThump(Mono& out, double start, double fromHz, double toHz, double seconds, float level) {
    // The pitch reaches `toHz` after 40% of the length and then holds: in Explosion, 120 falls to
    // 42 Hz within 0.14 s. The level is about 60 dB down when the tone stops, so the cut makes no
    // click.
    AddTone(out, Wave::Sine, start, seconds, Sweep{fromHz, toHz, seconds * 0.4}, Strike{level, 0.002, seconds});
}

// A blast of noise that darkens as it spreads.
void AddBlast(Mono& out, double start, double seconds, double brightHz, float level, std::uint64_t seed) {
    // The cutoff reaches 250 Hz after 60% of the blast, 0.42 s into Explosion's 0.7 s, and stays
    // there while the level dies.
    AddNoise(out, start, seconds, Band::Low, Sweep{brightHz, 250.0, seconds * 0.6}, 0.9, Strike{level, 0.003, seconds},
             seed);
}

// Mixes from the first frame and stops at the shorter buffer, so a sound that outlasts the effect
// is cut, not allowed to lengthen it.
void Add(Mono& out, const Mono& sound, float level) {
    for (std::size_t i = 0; i < sound.size() && i < out.size(); ++i) out[i] += level * sound[i];
}

}  // namespace

Mono Explosion() {
    Mono out = Make(0.8);
    AddThump(out, 0.0, 120.0, 42.0, 0.35, 0.8f);
    AddBlast(out, 0.0, 0.7, 3500.0, 1.0f, 71);
    // Crackle: a few sharp grains in the first moments.
    AddNoise(out, 0.0, 0.25, Band::High, Sweep{3000.0, 3000.0}, 0.7,
             [](double t) { return 0.3 * Decay(t, 0.2) * (Sine(t * 47.0) > 0.6 ? 1.0 : 0.2); }, 72);
    FadeOut(out, 0.1);
    return out;
}

Mono BigDrum() {
    Mono out = Make(1.8);
    Add(out, SynthesizeDrum(Drum::Taiko, 0.85, 1.3, 81), 0.9f);
    AddThump(out, 0.0, 80.0, 36.0, 1.2, 0.5f);
    AddBlast(out, 0.0, 0.5, 1500.0, 0.35f, 82);
    // The thump is over at 1.2 s of 1.8, which leaves the hall time to ring; its tail stops at the
    // buffer's end, so the fade has to follow.
    AddRoom(out, 0.8, 0.35f);
    FadeOut(out, 0.2);
    return out;
}

Mono PlayerLoss() {
    // Everything falls: a long downward cry, a blast, then the deep tail.
    Mono out = Make(2.4);
    AddTone(out, Wave::Square, 0.0, 1.2, Sweep{1300.0, 70.0, 1.1}, Strike{0.3, 0.004, 1.2});
    // Both ends are 1.5 times the square's and the glide time is the same, so the two voices stay
    // a fifth apart all the way down.
    AddTone(out, Wave::Saw, 0.0, 1.2, Sweep{1950.0, 105.0, 1.1}, Strike{0.15, 0.004, 1.0});
    AddBlast(out, 0.0, 1.4, 6000.0, 1.0f, 111);
    AddThump(out, 0.0, 140.0, 32.0, 1.6, 0.9f);
    AddBell(out, 0.0, MidiToHz(62), 1.8, 0.25f, 1.41, 3.0);
    Soften(out, 8000.0);
    AddRoom(out, 0.85, 0.4f);
    FadeOut(out, 0.4);
    return out;
}

Mono Crash() {
    // Metal and glass bursting: inharmonic rings over a hiss, and shards.
    Mono out = Make(1.0);
    AddNoise(out, 0.0, 0.8, Band::High, Sweep{2500.0, 5000.0, 0.6}, 0.8, Strike{0.7, 0.002, 0.7}, 151);
    for (double hz : {587.0, 1123.0, 1811.0, 2790.0}) AddBell(out, 0.0, hz, 0.8, 0.25f, 2.76, 2.5);
    Rng rng(152);
    for (int i = 0; i < 10; ++i) {
        // Drawn in its own statement because C++ leaves the order of argument evaluation open:
        // time first, then pitch, keeps the shards the same for this seed.
        const double at = 0.02 + 0.35 * rng.Uniform();
        AddBell(out, at, 3000.0 + 3000.0 * rng.Uniform(), 0.25, 0.15f, 3.7, 1.0);
    }
    AddThump(out, 0.0, 200.0, 80.0, 0.15, 0.4f);
    FadeOut(out, 0.1);
    return out;
}

Mono ImpactLight() {
    Mono out = Make(0.35);
    AddThump(out, 0.0, 160.0, 48.0, 0.28, 1.0f);
    // An attack of zero is allowed: AttackDecay then goes straight to the decay, so the click
    // starts at full level and nothing is divided by zero.
    AddNoise(out, 0.0, 0.04, Band::Mid, Sweep{2500.0, 2500.0}, 0.8, Strike{0.6, 0.0, 0.03}, 181);
    AddBlast(out, 0.0, 0.15, 2000.0, 0.4f, 182);
    FadeOut(out, 0.05);
    return out;
}

Mono ImpactHeavy() {
    Mono out = Make(1.1);
    AddThump(out, 0.0, 130.0, 38.0, 0.6, 1.0f);
    for (double hz : {310.0, 477.0, 731.0}) AddBell(out, 0.0, hz, 0.9, 0.22f, 1.53, 2.0);
    AddNoise(out, 0.0, 0.06, Band::High, Sweep{3500.0, 3500.0}, 0.7, Strike{0.6, 0.0, 0.05}, 191);
    AddBlast(out, 0.0, 0.35, 2500.0, 0.5f, 192);
    AddRoom(out, 0.6, 0.3f);
    FadeOut(out, 0.12);
    return out;
}

}  // namespace assets::audio::sfx

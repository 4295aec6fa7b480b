/*
 * Turns parameter sets for a few synthesis models into the named instruments that songs play. A
 * preset function builds a pluck, breath, analog, FM or drum voice with its own numbers and
 * returns it as a Voice by value, so callers share no state. Any parameter a preset leaves alone
 * keeps the default of its voice type, and a changed default therefore reaches the presets that
 * rely on it. MakeTrack then joins such a voice to a name and a set of mix levels.
 */
#include "instruments.h"

#include <utility>

namespace assets::audio {

// The values bind by position, so they must follow the order in which PluckVoice declares its
// members.
Voice Koto() { return PluckVoice{2.4, 0.72, 0.12, 0.3, 0.3f}; }

// Sets only breath and chiff; attack, harmonics and pitch stay at BreathVoice's defaults, unlike
// in Ryuteki, which sets its own.
Voice Shakuhachi() {
    BreathVoice v;
    v.breath = 0.16f;
    v.chiff = 0.4f;
    return v;
}

Voice Ryuteki() {
    BreathVoice v;
    v.harmonic2 = 0.22f;
    v.harmonic3 = 0.3f;
    v.breath = 0.08f;
    v.chiff = 0.25f;
    v.attack = 0.03;
    v.pitch = {40, 0.04, 20, 5.8, 0.22};
    return v;
}

Voice StringPad() {
    AnalogVoice v;
    v.saws = 5;
    v.detuneCents = 14;
    v.spread = 0.8;
    v.cutoff = 1700;
    v.keyTrack = 0.3;
    v.resonance = 0.6;
    v.amp = {0.45, 1.0, 0.85, 0.9};
    v.pitch = {0, 0.05, 6, 4.8, 0.6};
    return v;
}

Voice WarmPad() {
    AnalogVoice v;
    v.saws = 3;
    v.detuneCents = 9;
    v.spread = 0.6;
    v.subMix = 0.15f;
    v.cutoff = 800;
    v.keyTrack = 0.2;
    v.resonance = 0.5;
    v.amp = {0.9, 0.0, 1.0, 1.6};
    return v;
}

Voice StringStab() {
    AnalogVoice v;
    v.saws = 3;
    v.detuneCents = 10;
    v.spread = 0.5;
    v.cutoff = 900;
    v.cutoffEnv = 2.2;
    v.keyTrack = 0.4;
    v.filter = {0.001, 0.3, 0.0, 0.1};
    v.amp = {0.003, 0.35, 0.35, 0.12};
    return v;
}

Voice SynthBass() {
    AnalogVoice v;
    v.sawMix = 0.8f;
    v.squareMix = 0.3f;
    v.subMix = 0.7f;
    v.subRatio = 1.0;
    v.cutoff = 320;
    v.cutoffEnv = 2.0;
    v.keyTrack = 0.5;
    v.resonance = 1.1;
    v.filter = {0.001, 0.22, 0.0, 0.1};
    v.amp = {0.002, 0.4, 0.75, 0.06};
    return v;
}

Voice SoftBass() {
    AnalogVoice v;
    v.sawMix = 0.35f;
    v.subMix = 1.0f;
    v.subRatio = 1.0;
    v.cutoff = 420;
    v.cutoffEnv = 0.8;
    v.keyTrack = 0.3;
    v.filter = {0.002, 0.4, 0.0, 0.2};
    v.amp = {0.008, 1.2, 0.55, 0.15};
    return v;
}

Voice Lead() {
    AnalogVoice v;
    v.saws = 2;
    v.detuneCents = 7;
    v.spread = 0.3;
    v.squareMix = 0.35f;
    v.cutoff = 2300;
    v.cutoffEnv = 1.0;
    v.keyTrack = 0.6;
    v.resonance = 0.9;
    v.filter = {0.01, 0.4, 0.5, 0.2};
    v.amp = {0.008, 0.3, 0.85, 0.14};
    v.pitch = {35, 0.035, 22, 5.8, 0.25};
    return v;
}

Voice Bell() {
    FmVoice v;
    v.ratio = 3.5;
    v.index = 2.2;
    v.indexDecay = 0.9;
    v.amp = {0.001, 2.4, 0.0, 0.8};
    v.detuneCents = 4;
    return v;
}

Voice Celesta() {
    FmVoice v;
    v.ratio = 4.0;
    v.index = 1.1;
    v.indexDecay = 0.25;
    v.amp = {0.001, 1.3, 0.0, 0.5};
    v.detuneCents = 6;
    return v;
}

Voice Drums(Drum drum, double decay) { return DrumVoice{drum, decay}; }

// Takes name and voice by value and moves them into the track, so temporaries from the preset
// functions are not copied again. Fields of Track not assigned here keep their defaults.
Track MakeTrack(std::string name, Voice voice, const Mix& mix) {
    Track track;
    track.name = std::move(name);
    track.voice = std::move(voice);
    track.gain = mix.gain;
    track.pan = mix.pan;
    track.reverb = mix.reverb;
    track.delay = mix.delay;
    track.humanizeMs = mix.humanizeMs;
    return track;
}

}  // namespace assets::audio

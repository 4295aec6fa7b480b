#pragma once
// The instrument set the songs share, so the four pieces sound like one game.
#include <string>

#include "song.h"

namespace assets::audio {

Voice Koto();
Voice Shakuhachi();
Voice Ryuteki();      // brighter, reedier flute for the faster pieces
Voice StringPad();
Voice WarmPad();
Voice StringStab();
Voice SynthBass();
Voice SoftBass();
Voice Lead();
Voice Bell();
Voice Celesta();
Voice Drums(Drum drum, double decay = 1.0);

struct Mix {
    float gain = 1.0f;
    float pan = 0.0f;
    float reverb = 0.2f;
    float delay = 0.0f;
    double humanizeMs = 0;
};

Track MakeTrack(std::string name, Voice voice, const Mix& mix);

}  // namespace assets::audio

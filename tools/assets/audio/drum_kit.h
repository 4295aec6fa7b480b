#pragma once
// The drum kit the stage and boss pieces share, with their grooves and fills
// written once.
#include <vector>

#include "song.h"

namespace assets::audio {

enum class Groove {
    Light,     // kick on the bar, eighth hats
    HalfTime,  // snare on beat three
    Main,      // rock beat with ghost notes
    Drive,     // pushing kick, sixteenth hats, taiko on the half bar
    Double,    // eighth-note kick under a backbeat, for the last card
};

struct DrumKit {
    Track kick, snare, hat, openHat, crash, taiko, shime, toms;

    DrumKit();
    // `bars` bars of 4 beats from `beat`, at `level`.
    void Play(double beat, int bars, Groove groove, float level);
    // One bar that rolls into the next section.
    void Fill(double beat, float level);
    void Crash(double beat, float level);
    // Moves the kit's tracks to the end of `tracks`.
    void MoveInto(std::vector<Track>& tracks);
};

}  // namespace assets::audio

#pragma once
// The game's four pieces of music.
#include "song.h"

namespace assets::audio {

// Title: an intro of four bars, then a body that loops back to the end of
// the intro. The body's last bar repeats the intro's last bar note for note.
Song TitleSong();

// Chapter 1, played once in step with the stage: bar n starts at stage frame
// 1000 + 100 n (music position = stage frame - 950 frames of 1/60 s).
Song Chapter1Song();

// The boss and its last card: the whole file is the loop.
Song Boss1Song();
Song LastSpellSong();

}  // namespace assets::audio

#pragma once
// The game's twenty sound effects, each synthesized as a mono buffer at its
// natural level; the caller normalizes and writes them.
#include "sample_buffer.h"

namespace assets::audio::sfx {

// Menus and messages.
Mono MenuDecide();   // a bright two-note chime
Mono PowerUp();      // a rising sparkle: extra life, bonus
Mono Alarm();        // the boss warning, repeated every 70 frames
Mono VoiceCue();     // the heroine's cry when hit, by formant synthesis

// Shots, lasers and magic.
Mono Ignition();     // a spark on every hit on an enemy: very frequent
Mono Gun();          // a laser beam firing
Mono Shot();         // a light shot: very frequent
Mono Warp();         // a short swirl, the laser warning
Mono Echo();         // a long swirl with echoes, the boss changing phase
Mono Release();      // the player's release: a big sweeping burst

// Water, wind and soft things.
Mono Wind();
Mono Water();        // an enemy bursting like a water balloon
Mono Splash();       // rockets and nests appearing
Mono Pop();          // a soft "puu"

// Explosions and impacts.
Mono Explosion();    // an enemy destroyed
Mono BigDrum();      // a huge taiko hit: big explosions, the boss's defeat
Mono PlayerLoss();   // the last life lost
Mono Crash();        // a metallic burst of bullets
Mono ImpactLight();
Mono ImpactHeavy();

}  // namespace assets::audio::sfx

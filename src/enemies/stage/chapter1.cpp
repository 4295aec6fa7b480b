#include "chapter1.h"

#include "app/platform/sound.h"
#include "app/sound.h"
#include "stage_events.h"
#include "world/player.h"

namespace {

constexpr int kOpeningEnd = 500;
constexpr int kFirstWavesFrame = 950;  // the opening skips ahead to here

// The player waits below the field, then glides up to its place as the music starts.
void PlayOpening(StageState& s) {
    if (s.frame == 0) {
        StopAllMusic();
        StartStareMessage();
        player.x = 400;
        player.y = 700;
        player.vx = player.vy = 0;
        player.age = 9999;
    } else if (s.frame == kOpeningEnd) {
        StopAllMusic();
        PlayMusic(kChapter1Music, plat::kPlayBackground, true);
        player.age = 90;
        player.vx = (400 - player.x) / 90;
        player.vy = (450 - player.y) / 90;
        s.frame = kFirstWavesFrame;
    }
}

}  // namespace

void Chapter1(StageState& s) {
    const int frame = s.frame;
    PlayOpening(s);
    if (frame == kOpeningEnd) return;
    Chapter1Arming(s);
    Chapter1FirstWaves(s);
    Chapter1Scenery(s);
    Chapter1LaterWaves(s);
}

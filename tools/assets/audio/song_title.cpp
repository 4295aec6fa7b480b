// Title theme: a slow D minor song for shakuhachi and koto. Intro (4 bars),
// then A, B and A' of eight bars each; the last bar of A' is the turnaround
// that also closes the intro, and the game loops back to the start of A.
#include "arranger.h"
#include "instruments.h"
#include "songs.h"

namespace assets::audio {

namespace {

constexpr double kBar = 4.0;
constexpr double kA = 4 * kBar;  // first bar of A, the loop point
constexpr double kB = kA + 8 * kBar;
constexpr double kA2 = kB + 8 * kBar;
constexpr double kEnd = kA2 + 8 * kBar;

constexpr const char* kMelodyA =
    "d5 - - f5 - - a5 - | g5 - - e5 - - c5 - | e5 - - d5 - - c5 a4 | d5 - - - - - . a4 |"
    "d5 - - f5 - - g5 a5 | c6 - - bb5 - - g5 - ";
constexpr const char* kMelodyAEnd = "a5 - - - g5 - f5 - | f5 - - - - - . . ";
constexpr const char* kMelodyA2End = "a5 - - - g5 - f5 - | . . . . . . . a4 ";
constexpr const char* kMelodyB =
    "bb5 - - a5 - - g5 - | a5 - - - - - e5 - | f5 - - e5 - - d5 - | e5 - - f5 - - a5 - |"
    "d6 - - - c6 - bb5 - | c6 - - - a5 - f5 - | g5 - - a5 - - bb5 - | a5 - - - - - . a4 ";

struct Parts {
    Track flute = MakeTrack("shakuhachi", Shakuhachi(), {1.1f, 0.05f, 0.35f, 0.18f, 6});
    Track celesta = MakeTrack("celesta", Celesta(), {0.6f, 0.3f, 0.35f, 0.25f, 4});
    Track koto = MakeTrack("koto", Koto(), {1.15f, -0.35f, 0.3f, 0.1f, 5});
    Track bell = MakeTrack("bell", Bell(), {0.7f, 0.45f, 0.5f, 0.35f, 0});
    Track strings = MakeTrack("strings", StringPad(), {0.36f, 0.0f, 0.45f, 0.0f, 0});
    Track air = MakeTrack("air", WarmPad(), {0.3f, 0.0f, 0.5f, 0.0f, 0});
    Track bass = MakeTrack("bass", SoftBass(), {0.6f, 0.0f, 0.08f, 0.0f, 4});
    Track kick = MakeTrack("kick", Drums(Drum::Kick), {0.45f, 0.0f, 0.08f, 0.0f, 2});
    Track snare = MakeTrack("snare", Drums(Drum::Snare, 0.8), {1.0f, 0.1f, 0.3f, 0.0f, 3});
    Track shaker = MakeTrack("shaker", Drums(Drum::Shaker), {0.28f, 0.4f, 0.15f, 0.0f, 4});
    Track hat = MakeTrack("hat", Drums(Drum::ClosedHat), {0.45f, -0.3f, 0.1f, 0.0f, 3});
    Track taiko = MakeTrack("taiko", Drums(Drum::Taiko), {0.8f, -0.1f, 0.3f, 0.0f, 2});
    Track shime = MakeTrack("shime", Drums(Drum::Shime), {0.5f, 0.25f, 0.25f, 0.0f, 3});
    Track crash = MakeTrack("crash", Drums(Drum::Crash), {0.42f, 0.3f, 0.3f, 0.0f, 0});
};

// The bar that ends the intro and the body alike: a koto run over A sus4
// resolving to A, a taiko roll, and the flute's pickup into A.
void Turnaround(Parts& p, double at) {
    const auto chords = Progression(at, 2, "Asus4 A");
    AddMelody(p.koto, at, 0.25, "a3 d4 e4 g4 a4 d5 e5 g5 a5 - - - - - - -", 0.6f);
    AddPad(p.strings, chords, 52, 4, 0.55f);
    AddBass(p.bass, chords, 0.5, "R - - - R - - -", 33, 0.7f);
    AddRhythm(p.taiko, at, 0.5, "X . . . . . x x", 0.6f);
    AddRhythm(p.shime, at + 2, 0.25, "o o o o x o x o", 0.6f);
    AddMelody(p.flute, at, 0.5, ". . . . . . . a4", 0.7f);
}

void Intro(Parts& p) {
    const auto chords = Progression(0, kBar, "Dm Bbmaj7 Gm7");
    AddPad(p.air, chords, 50, 4, 0.6f);
    AddMelody(p.koto, 0, 0.5, "d5 - - f5 - - a5 - | g5 - - f5 - - d5 - | f5 - - d5 - - c5 - ", 0.55f);
    AddMelody(p.bell, 0, 1, "a5 . . . | d6 . . . | . . c6 . ", 0.5f);
    AddMelody(p.bell, 2, 1, ". d6 . . | . a5 . . ", 0.35f);
    AddBass(p.bass, Progression(2 * kBar, kBar, "Gm7"), 0.5, "R - - - - - - -", 33, 0.5f);
    AddRhythm(p.taiko, 2 * kBar, 1, "x . . .", 0.35f);
    Turnaround(p, 3 * kBar);
}

// Koto, strings, bass and drums under eight bars; `busy` picks the fuller
// arrangement of A'.
void Accompany(Parts& p, double at, const char* chordText, bool busy) {
    const auto chords = Progression(at, kBar, chordText);
    AddPad(p.strings, chords, 50, 4, busy ? 0.55f : 0.45f);
    if (busy) {
        AddArpeggio(p.koto, chords, 0.25, "0 1 2 3 4 3 2 1", 57, 0.42f, 1.0);
    } else {
        AddArpeggio(p.koto, chords, 0.5, "0 2 4 3 5 4 2 3", 57, 0.45f, 1.5);
    }
    AddBass(p.bass, chords, 0.5, "R - - 5 - - 8 -", 38, 0.7f);
    const int bars = int(chords.size());
    AddRhythm(p.kick, at, 0.5, "x . . x . . x .", 0.8f, bars);
    AddRhythm(p.shaker, at, 0.25, "x o o o x o o x", 0.7f, 2 * bars);
}

}  // namespace

Song TitleSong() {
    Parts p;
    Intro(p);

    // A: the theme over the royal-road turn of F major, ending at rest on F.
    Accompany(p, kA, "Bb C Am Dm Gm C F F", false);
    AddMelody(p.flute, kA, 0.5, kMelodyA, 0.8f);
    AddMelody(p.flute, kA + 6 * kBar, 0.5, kMelodyAEnd, 0.8f);
    AddRhythm(p.crash, kA, 1, "x", 0.5f);
    AddMelody(p.bell, kA, 1, "d6 . . . ", 0.4f);

    // B: the tune climbs over the minor side and stops on the dominant.
    Accompany(p, kB, "Gm A Dm Dm/C Bb F/A Gm A", false);
    AddMelody(p.flute, kB, 0.5, kMelodyB, 0.85f);
    AddRhythm(p.snare, kB, 1, ". x . x", 0.6f, 8);
    AddRhythm(p.taiko, kB, 4, "x", 0.45f, 8);
    AddRhythm(p.taiko, kB + 7 * kBar, 0.5, ". . . . x . x x", 0.5f);

    // A': the theme again with celesta above it and the full kit.
    Accompany(p, kA2, "Bb C Am Dm Gm C Bb", true);
    AddMelody(p.flute, kA2, 0.5, kMelodyA, 0.9f);
    AddMelody(p.flute, kA2 + 6 * kBar, 0.5, kMelodyA2End, 0.9f);
    AddMelody(p.celesta, kA2, 0.5, kMelodyA, 0.7f, 12);
    AddMelody(p.celesta, kA2 + 6 * kBar, 0.5, "a5 - - - g5 - f5 - ", 0.7f, 12);
    AddRhythm(p.crash, kA2, 1, "x", 0.6f);
    AddRhythm(p.snare, kA2, 1, ". x . x", 0.7f, 7);
    AddRhythm(p.hat, kA2, 0.5, "x o x o x o x o", 0.6f, 7);
    Turnaround(p, kEnd - kBar);

    Song song;
    song.name = "title";
    song.bpm = 640.0 / 7.0;  // a bar of 2.625 s: the intro is exactly 10.5 s
    song.lengthBeats = kEnd;
    song.ending = SongEnding::LoopToBeat;
    song.loopBeat = kA;
    song.reverb = {0.85, 0.35, 0.025};
    song.delayBeats = 0.75;
    song.delayFeedback = 0.32f;
    song.tracks = {std::move(p.flute), std::move(p.celesta), std::move(p.koto),   std::move(p.bell),
                   std::move(p.strings), std::move(p.air),   std::move(p.bass),   std::move(p.kick),
                   std::move(p.snare), std::move(p.shaker),  std::move(p.hat),    std::move(p.taiko),
                   std::move(p.shime), std::move(p.crash)};
    return song;
}

}  // namespace assets::audio

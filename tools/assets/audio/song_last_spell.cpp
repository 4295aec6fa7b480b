// The last card: C minor at 180 bpm, 48 bars that loop as a whole. Faster,
// denser and higher than the boss theme: a double-time kit, sixteenth
// ostinatos, the lead and the flute in octaves, a half-time chorus, then a
// koto solo in the in scale (C Db F G Ab) over taiko that builds back into
// the top of the loop.
#include "arranger.h"
#include "drum_kit.h"
#include "instruments.h"
#include "songs.h"

namespace assets::audio {

namespace {

constexpr double Bar(int n) { return 4.0 * n; }
constexpr int kBars = 48;

constexpr const char* kThemeA =
    "c6 - - g5 - - eb5 f5 | g5 - - eb5 - - c5 d5 | f5 - - d5 - - bb4 c5 | d5 - - - - - . g4 |"
    "c6 - - g5 - - eb5 f5 | g5 - - ab5 - - bb5 c6 | ab5 - - - g5 - f5 - | g5 - - - f5 - d5 b4 ";
constexpr const char* kThemeA2 =
    "c6 - - g5 - - eb5 f5 | g5 - - eb5 - - c5 d5 | f5 - - d5 - - f5 g5 | bb5 - - - - - g5 bb5 |"
    "c6 - - - ab5 - f5 - | db6 - - - c6 - ab5 - | b5 - - - - - d6 - | g5 - - - - - . . ";
constexpr const char* kThemeB =
    "c6 - - - eb6 - - - | d6 - - - f6 - - - | d6 - - bb5 - - g5 - | c6 - - - - - bb5 c6 |"
    "ab5 - - - c6 - f6 - | d6 - - - bb5 - f5 - | g5 - - - bb5 - eb6 - | d6 - - - - - b5 - ";
constexpr const char* kChorus =
    "eb5 - - - ab5 - - - | f5 - - - bb5 - - - | g5 - - - - - - - | c6 - - - bb5 - g5 - |"
    "ab5 - - - - - c6 - | bb5 - - - - - d6 - | b5 - - - - - - - | d6 - - - - - . . ";
constexpr const char* kRise = "ab5 - - - - - - - | bb5 - - - - - - - | b5 - - - - - - - | d6 - - - - - - - ";
constexpr const char* kKotoOnC = "c5 g4 c5 db5 f5 db5 c5 g4 c5 db5 f5 g5 ab5 g5 f5 db5";
constexpr const char* kKotoOnDb = "db5 ab4 db5 f5 ab5 f5 db5 ab4 db5 f5 ab5 c6 db6 c6 ab5 f5";

struct Parts {
    Track lead = MakeTrack("lead", Lead(), {1.4f, 0.05f, 0.3f, 0.22f, 3});
    Track flute = MakeTrack("ryuteki", Ryuteki(), {1.1f, -0.1f, 0.35f, 0.2f, 4});
    Track koto = MakeTrack("koto", Koto(), {0.8f, -0.35f, 0.25f, 0.12f, 3});
    Track stabs = MakeTrack("stabs", StringStab(), {0.85f, 0.3f, 0.25f, 0.05f, 3});
    Track choir = MakeTrack("choir", StringPad(), {0.5f, 0.0f, 0.5f, 0.0f, 0});
    Track drone = MakeTrack("drone", WarmPad(), {0.5f, 0.0f, 0.45f, 0.0f, 0});
    Track celesta = MakeTrack("celesta", Celesta(), {0.6f, 0.45f, 0.4f, 0.3f, 2});
    Track bass = MakeTrack("bass", SynthBass(), {0.45f, 0.0f, 0.05f, 0.0f, 2});
    DrumKit kit;
};

void Backing(Parts& p, int from, const char* chords, const char* stabLine, float level) {
    const auto spans = Progression(Bar(from), 4, chords);
    AddPad(p.choir, spans, 55, 4, 0.5f * level);
    AddBass(p.bass, spans, 0.25, "R . R R 8 . R R", 36, 0.8f * level);
    AddArpeggio(p.koto, spans, 0.25, "0 1 2 3 1 2 3 4", 60, 0.38f * level, 0.4);
    if (stabLine) AddChordRhythm(p.stabs, spans, 0.25, stabLine, 55, 3, 0.6f * level);
}

}  // namespace

Song LastSpellSong() {
    Parts p;
    constexpr const char* kDriveStabs = "X . x . x . X . x . x . X . x x";

    // Intro: the ostinato alone, then the kit.
    Backing(p, 0, "Cm Cm Ab Bb", kDriveStabs, 0.9f);
    p.kit.Crash(Bar(0), 1.0f);
    p.kit.Play(Bar(0), 3, Groove::Double, 0.9f);
    p.kit.Fill(Bar(3), 0.9f);

    // A and A': the theme, then with the flute an octave above.
    Backing(p, 4, "Cm Ab Bb Gm Cm Ab Fm G", kDriveStabs, 1.0f);
    AddMelody(p.lead, Bar(4), 0.5, kThemeA, 0.9f);
    Backing(p, 12, "Cm Ab Bb Eb Fm Db G G", kDriveStabs, 1.05f);
    AddMelody(p.lead, Bar(12), 0.5, kThemeA2, 0.9f);
    AddMelody(p.flute, Bar(12), 0.5, kThemeA2, 0.7f);
    for (int bar : {4, 12}) {
        p.kit.Crash(Bar(bar), 1.0f);
        p.kit.Crash(Bar(bar + 4), 0.8f);
        p.kit.Play(Bar(bar), 7, Groove::Double, 1.0f);
        p.kit.Fill(Bar(bar + 7), 1.0f);
    }

    // B: the tune climbs over the major side.
    Backing(p, 20, "Ab Bb Gm Cm Fm Bb Eb G", nullptr, 1.0f);
    AddChordRhythm(p.stabs, Progression(Bar(20), 4, "Ab Bb Gm Cm Fm Bb Eb G"), 0.5, "X . x . X . x x", 55, 3, 0.55f);
    AddMelody(p.lead, Bar(20), 0.5, kThemeB, 0.9f);
    AddMelody(p.flute, Bar(20), 0.5, kThemeB, 0.55f, -12);
    AddMelody(p.celesta, Bar(20), 1,
              "c6 . eb6 . d6 . f6 . d6 . g6 . c6 . . . ab5 . c6 . d6 . f6 . g6 . eb6 . d6 . b5 .", 0.5f);
    p.kit.Crash(Bar(20), 1.0f);
    p.kit.Play(Bar(20), 7, Groove::Drive, 1.0f);
    p.kit.Fill(Bar(27), 1.0f);

    // C: the half-time chorus, everything at its widest.
    Backing(p, 28, "Ab Bb Cm Cm Ab Bb G G", nullptr, 1.15f);
    AddChordRhythm(p.stabs, Progression(Bar(28), 4, "Ab Bb Cm Cm Ab Bb G G"), 0.5, "X - - x - - x -", 55, 4, 0.6f);
    AddMelody(p.lead, Bar(28), 0.5, kChorus, 1.0f);
    AddMelody(p.flute, Bar(28), 0.5, kChorus, 0.8f, 12);
    for (int bar = 28; bar < 36; bar += 2) p.kit.Crash(Bar(bar), 1.0f);
    p.kit.Play(Bar(28), 7, Groove::HalfTime, 1.15f);
    AddRhythm(p.kit.taiko, Bar(28), 0.5, "X . . x . . x .", 0.8f, 7);
    p.kit.Fill(Bar(35), 1.0f);

    // D: the koto alone in the in scale over taiko and a drone; the kit
    // comes back halfway and builds to the turn.
    const auto solo = Progression(Bar(36), 4, "C5 Db C5 Db C5 Db Ab G");
    AddPad(p.drone, solo, 36, 3, 0.7f);
    for (int bar = 36; bar < 42; ++bar) {
        AddMelody(p.koto, Bar(bar), 0.25, bar % 2 == 0 ? kKotoOnC : kKotoOnDb, 0.75f);
    }
    AddArpeggio(p.koto, {solo[6], solo[7]}, 0.25, "0 1 2 3 4 5 6 5 4 3 2 1 2 3 4 5", 60, 0.6f, 0.4);
    AddRhythm(p.kit.taiko, Bar(36), 0.5, "X . . x . . x . X . . x . x x x", 0.8f, 4);
    AddBass(p.bass, solo, 0.5, "R - - - - - - -", 36, 0.7f);
    p.kit.Play(Bar(40), 3, Groove::Drive, 0.85f);
    p.kit.Fill(Bar(43), 0.9f);

    // The turn: a rising line over G, the snare rolling into the top.
    Backing(p, 44, "Ab Bb G G", kDriveStabs, 1.1f);
    AddMelody(p.lead, Bar(44), 0.5, kRise, 0.9f);
    AddMelody(p.flute, Bar(44), 0.5, kRise, 0.7f, 12);
    p.kit.Crash(Bar(44), 1.0f);
    p.kit.Play(Bar(44), 2, Groove::Double, 1.0f);
    AddRhythm(p.kit.snare, Bar(46), 0.25, "o o o o o o o o x x x x x x x x", 0.8f);
    AddRhythm(p.kit.snare, Bar(47), 0.25, "x x x x X X X X X X X X X X X X", 0.85f);
    AddRhythm(p.kit.kick, Bar(46), 1, "x x x x x x x x", 0.9f);

    Song song;
    song.name = "Last Spell";
    song.bpm = 180;
    song.lengthBeats = Bar(kBars);
    song.ending = SongEnding::FoldIntoStart;
    song.reverb = {0.8, 0.35, 0.015};
    song.delayBeats = 0.75;
    song.delayFeedback = 0.3f;
    song.tracks = {std::move(p.lead), std::move(p.flute), std::move(p.koto), std::move(p.stabs),
                   std::move(p.choir), std::move(p.drone), std::move(p.celesta), std::move(p.bass)};
    p.kit.MoveInto(song.tracks);
    return song;
}

}  // namespace assets::audio

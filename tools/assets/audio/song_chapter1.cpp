// Chapter 1, "the spring forest", E minor at 144 bpm: one bar is exactly 100
// stage frames. The stage starts the track at its frame 500, then jumps its
// own count to 950 and keeps the track in step from there, so bar n begins at
// stage frame 1000 + 100 n. Sections follow the stage: first waves
// at 1100, the stage title at 2000 (A), the cloud tunnel (B and a build),
// the large fairies from 4800 (C), the spiral at 5600 (the theme at its
// height), the relay of fairies from 6330 (up a tone), the warning at 8200
// (a drone under the alarm) and the boss theme taking over at 8600.
#include "arranger.h"
#include "drum_kit.h"
#include "instruments.h"
#include "songs.h"

namespace assets::audio {

namespace {

constexpr double kPickup = 2.0;  // two beats of clappers before bar 0
constexpr double Bar(int n) { return kPickup + 4.0 * n; }
constexpr int kLastBar = 90;     // 150.8 s; the stage has switched tracks by bar 76

constexpr const char* kRiff =
    "e5 - b4 e5 - g5 a5 - | a5 - f#5 d5 - e5 f#5 - | e5 - c5 e5 - g5 a5 - | a5 - f#5 d5 - e5 f#5 - |"
    "e5 - b4 e5 - g5 a5 - | b5 - - - a5 - f#5 d#5 ";
constexpr const char* kOutroRiff = "e5 - b4 e5 - g5 a5 - | b5 - - - a5 - f#5 d#5 ";
constexpr const char* kThemeA1 =
    "b4 - e5 - g5 - a5 b5 | g5 - - - e5 - g5 a5 | a5 - - - f#5 - d5 e5 | f#5 - - - - - . . |"
    "b4 - e5 - g5 - a5 b5 | e6 - - - d6 - b5 a5 | c6 - - - b5 - a5 g5 | b5 - - - - - . . ";
constexpr const char* kThemeA2 =
    "b4 - e5 - g5 - a5 b5 | g5 - - - e5 - g5 a5 | a5 - - - f#5 - d5 e5 | f#5 - - - - - a5 b5 |"
    "c6 - - - b5 - g5 e5 | d6 - - - b5 - a5 f#5 | g5 - - f#5 - - e5 - | e5 - - - - - . . ";
constexpr const char* kThemeB =
    "d5 - g5 - a5 - b5 - | a5 - - - f#5 - d5 - | e5 - g5 - b5 - d6 - | b5 - - - a5 - f#5 - |"
    "g5 - e5 - g5 - c6 - | b5 - - - d6 - b5 - | a5 - c6 - b5 - a5 - | f#5 - - - - - d5 - ";
constexpr const char* kBuildLine = "g5 - - - - - - - | a5 - - - - - - - | b5 - - - a5 - - - | b5 - - - - - - - ";
// The fairies' section leans on the in scale: E F A B C, with F against E.
constexpr const char* kThemeCFirst =
    "e5 - f5 e5 b4 - e5 f5 | a5 - - - g5 f5 e5 f5 | e5 - f5 e5 b4 - e5 g5 | a5 - - - b5 - a5 - ";
constexpr const char* kThemeCSecond = "g5 - - e5 - - c5 e5 | f#5 - - d5 - - a4 d5 ";
constexpr const char* kThemeCEnd = "d#5 - - - f#5 - - - | b5 - - - - - . . ";
// The ending of the section's second, raised pass: bent to land on E for the
// return to E minor, and written a tone low like the rest of that pass.
constexpr const char* kThemeCEndToE = "g5 - - - e5 - c5 d5 | d5 - - - - - . . ";

struct Parts {
    Track flute = MakeTrack("ryuteki", Ryuteki(), {1.1f, 0.05f, 0.3f, 0.15f, 5});
    Track lead = MakeTrack("lead", Lead(), {1.0f, -0.15f, 0.25f, 0.2f, 3});
    Track koto = MakeTrack("koto", Koto(), {0.78f, -0.35f, 0.25f, 0.1f, 4});
    Track celesta = MakeTrack("celesta", Celesta(), {0.6f, 0.4f, 0.35f, 0.3f, 3});
    Track strings = MakeTrack("strings", StringPad(), {0.45f, 0.0f, 0.4f, 0.0f, 0});
    Track stabs = MakeTrack("stabs", StringStab(), {0.8f, 0.25f, 0.25f, 0.05f, 3});
    Track drone = MakeTrack("drone", WarmPad(), {0.5f, 0.0f, 0.5f, 0.0f, 0});
    Track bass = MakeTrack("bass", SynthBass(), {0.45f, 0.0f, 0.05f, 0.0f, 3});
    Track clappers = MakeTrack("clappers", Drums(Drum::Clappers), {0.7f, 0.1f, 0.35f, 0.1f, 0});
    DrumKit kit;
};

void Beat(Parts& p, int fromBar, int bars, Groove groove, float level) {
    p.kit.Play(Bar(fromBar), bars, groove, level);
}
void Fill(Parts& p, int bar, float level) { p.kit.Fill(Bar(bar), level); }
void Crash(Parts& p, int bar, float level) { p.kit.Crash(Bar(bar), level); }

// Strings, bass and koto under a run of bars.
void Harmony(Parts& p, const std::vector<ChordSpan>& chords, const char* bassLine, const char* kotoLine,
             float level) {
    AddPad(p.strings, chords, 52, 4, 0.45f * level);
    if (bassLine) AddBass(p.bass, chords, 0.5, bassLine, 28, 0.8f * level);
    if (kotoLine) AddArpeggio(p.koto, chords, 0.25, kotoLine, 59, 0.42f * level, 0.75);
}

void Opening(Parts& p) {
    AddRhythm(p.clappers, 0, 0.25, "X . . . x . x x", 0.9f);
    AddMelody(p.koto, 0, 0.25, "e4 g4 a4 b4 d5 e5 g5 a5", 0.55f);

    // Intro a, bars 0-3: the player glides in over koto and strings.
    const auto introA = Progression(Bar(0), 4, "Em C D Bm");
    AddPad(p.strings, introA, 52, 4, 0.4f);
    AddArpeggio(p.koto, introA, 0.25, "0 1 2 3 4 3 2 1", 64, 0.45f, 0.75);
    AddMelody(p.celesta, Bar(0), 1, "b5 . e6 . | . . g6 . ", 0.5f);
    AddRhythm(p.kit.taiko, Bar(0), 8, "x", 0.5f, 2);
    Beat(p, 2, 1, Groove::Light, 0.7f);
    AddRhythm(p.kit.shime, Bar(3), 0.25, "o . o . o . o . x . x . x x X X", 0.6f);

    // Intro b, bars 4-9: the first waves; the riff on lead and koto.
    const auto introB = Progression(Bar(4), 4, "Em D C D Em B");
    Harmony(p, introB, "R - R R - R 8 R", nullptr, 0.9f);
    AddMelody(p.lead, Bar(4), 0.5, kRiff, 0.75f);
    AddMelody(p.koto, Bar(4), 0.5, kRiff, 0.6f, -12);
    Crash(p, 4, 0.7f);
    AddRhythm(p.kit.taiko, Bar(4), 8, "X", 0.7f, 3);
    Beat(p, 4, 5, Groove::Main, 0.85f);
    Fill(p, 9, 0.9f);
}

void ThemeA(Parts& p) {
    // Bars 10-25: the stage title appears with the theme.
    Harmony(p, Progression(Bar(10), 4, "Em C D Bm Em C Am B Em C D Bm C D Em Em"), "R - R R - R 8 R",
            "0 1 2 1 3 2 1 2", 1.0f);
    AddMelody(p.flute, Bar(10), 0.5, kThemeA1, 0.85f);
    AddMelody(p.flute, Bar(18), 0.5, kThemeA2, 0.9f);
    AddMelody(p.lead, Bar(18), 0.5, kThemeA2, 0.45f, -12);
    for (int bar : {10, 18}) {
        Crash(p, bar, 0.8f);
        Beat(p, bar, 7, Groove::Main, 1.0f);
        Fill(p, bar + 7, 1.0f);
    }
    AddRhythm(p.kit.taiko, Bar(10), 16, "X", 0.6f, 4);
}

void ThemeBAndBuild(Parts& p) {
    // Bars 26-33: the cloud tunnel, lighter, in G major on koto and celesta.
    const auto chordsB = Progression(Bar(26), 4, "G D/F# Em Bm C G/B Am D");
    Harmony(p, chordsB, "R - - - - - 5 -", nullptr, 0.85f);
    AddMelody(p.koto, Bar(26), 0.5, kThemeB, 0.95f);
    AddMelody(p.celesta, Bar(26), 0.5, kThemeB, 0.55f, 12);
    Crash(p, 26, 0.5f);
    Beat(p, 26, 7, Groove::HalfTime, 0.8f);
    Fill(p, 33, 0.7f);

    // Bars 34-37: the build towards the large fairies, rising every bar.
    const auto build = Progression(Bar(34), 4, "C D B7sus4 B");
    AddPad(p.strings, build, 52, 4, 0.5f);
    AddMelody(p.flute, Bar(34), 0.5, kBuildLine, 0.8f);
    AddArpeggio(p.koto, build, 0.25, "0 1 2 3 4 5 6 7", 52, 0.45f, 0.5);
    AddBass(p.bass, build, 0.5, "R R R R R R R R", 28, 0.8f);
    for (int i = 0; i < 4; ++i) {
        const float rise = 0.5f + 0.15f * i;
        AddChordRhythm(p.stabs, {build[std::size_t(i)]}, 0.5, "x x x x x x x x", 55, 3, rise);
        AddRhythm(p.kit.kick, Bar(34 + i), 1, "x x x x", 0.8f);
    }
    AddRhythm(p.kit.snare, Bar(36), 0.25, "o o o o o o o o o o o o o o o o", 0.9f);
    AddRhythm(p.kit.snare, Bar(37), 0.25, "x x x x x x x x X X X X X X X X", 0.75f);
    Crash(p, 34, 0.5f);
}

// The in-scale section, bars `from` to `from` + 7, `shift` semitones up.
void ThemeC(Parts& p, int from, int shift, const char* chords, const char* ending) {
    const auto spans = Progression(Bar(from), 4, chords);
    AddPad(p.strings, spans, 52, 4, 0.5f);
    AddChordRhythm(p.stabs, spans, 0.25, "X . x . . x . x . x . . x . x .", 55, 3, 0.7f);
    AddBass(p.bass, spans, 0.25, "R . R R R . R R", 28, 0.85f);
    AddArpeggio(p.koto, spans, 0.25, "0 1 2 1 0 1 2 3", 64, 0.4f, 0.5);
    AddMelody(p.lead, Bar(from), 0.5, kThemeCFirst, 0.9f, shift);
    // The flute joins for the second half.
    for (Track* track : {&p.lead, &p.flute}) {
        const float level = track == &p.lead ? 0.9f : 0.6f;
        AddMelody(*track, Bar(from + 4), 0.5, kThemeCSecond, level, shift);
        AddMelody(*track, Bar(from + 6), 0.5, ending, level, shift);
    }
    Crash(p, from, 1.0f);
    Crash(p, from + 4, 0.8f);
    Beat(p, from, 7, Groove::Drive, 1.0f);
    Fill(p, from + 7, 1.0f);
}

void Climax(Parts& p) {
    // Bars 46-53: the spiral; the theme at full height, turning to C#.
    const auto spans = Progression(Bar(46), 4, "Em C D Bm Em C D C#7");
    Harmony(p, spans, "R - R R - R 8 R", "0 1 2 3 2 1 2 3", 1.1f);
    AddMelody(p.flute, Bar(46), 0.5, kThemeA1, 1.0f);
    AddMelody(p.lead, Bar(46), 0.5, kThemeA1, 0.7f, -12);
    AddMelody(p.celesta, Bar(46), 0.5, kThemeA1, 0.35f, 12);
    Crash(p, 46, 1.0f);
    Crash(p, 50, 0.8f);
    Beat(p, 46, 7, Groove::Drive, 1.0f);
    Fill(p, 53, 1.0f);

    // Bars 54-61: the relay of fairies; the theme's second half, a tone up.
    Harmony(p, Progression(Bar(54), 4, "F#m D E C#m D E F#m F#m"), "R - R R - R 8 R", "0 1 2 1 3 2 1 2",
            1.0f);
    AddMelody(p.flute, Bar(54), 0.5, kThemeA2, 0.95f, 2);
    AddMelody(p.lead, Bar(54), 0.5, kThemeA2, 0.55f, -10);
    Crash(p, 54, 1.0f);
    Crash(p, 58, 0.8f);
    Beat(p, 54, 7, Groove::Main, 1.0f);
    Fill(p, 61, 1.0f);
    AddRhythm(p.kit.taiko, Bar(54), 8, "X", 0.65f, 4);
}

void WarningAndTail(Parts& p) {
    // Bars 70-71: the riff once more, landing on E at the warning.
    const auto outro = Progression(Bar(70), 4, "Em B");
    Harmony(p, outro, "R - R R - R 8 R", nullptr, 1.0f);
    AddMelody(p.lead, Bar(70), 0.5, kOutroRiff, 0.8f);
    AddMelody(p.flute, Bar(70), 0.5, kOutroRiff, 0.7f);
    Beat(p, 70, 1, Groove::Drive, 1.0f);
    Fill(p, 71, 1.0f);

    // Bar 72: one hit, then a drone under the alarm; the heartbeat quickens
    // to the boss's arrival.
    const double warning = Bar(72);
    AddChordRhythm(p.stabs, Progression(warning, 4, "Em"), 1, "X . . .", 52, 4, 0.9f);
    AddRhythm(p.kit.crash, warning, 1, "X", 0.9f);
    AddRhythm(p.kit.taiko, warning, 1, "X", 0.9f);
    AddRhythm(p.kit.kick, warning, 1, "X", 0.9f);
    AddBass(p.bass, Progression(warning, 4, "E5"), 4, "R", 28, 0.8f);
    for (int i = 0; i < 4; ++i) {
        AddPad(p.drone, Progression(Bar(72 + 4 * i), 16, "E5"), 40, 3, 0.65f - 0.12f * i);
        AddRhythm(p.kit.taiko, Bar(72 + i), 0.25, "x . o . . . . . x . o . . . . .", 0.45f + 0.1f * i);
    }
    AddPad(p.strings, Progression(Bar(73), 12, "Em"), 47, 3, 0.3f);
    AddRhythm(p.kit.shime, Bar(75), 0.25, "o o o o o o o o x x x x X X X X", 0.6f);
    // Past bar 76 the boss theme plays; the drone only fades, with a few
    // koto notes, in case the stage is late.
    AddMelody(p.koto, Bar(76), 2, "e5 . . . b4 . . . e5 . . . . . . . b4 . . . e4 . . .", 0.3f);
    AddPad(p.drone, Progression(Bar(88), 8, "E5"), 40, 3, 0.2f);
}

}  // namespace

Song Chapter1Song() {
    Parts p;
    Opening(p);
    ThemeA(p);
    ThemeBAndBuild(p);
    ThemeC(p, 38, 0, "Em F Em D C D B B", kThemeCEnd);
    Climax(p);
    ThemeC(p, 62, 2, "F#m G F#m E D E D E", kThemeCEndToE);
    WarningAndTail(p);

    Song song;
    song.name = "Chapter1";
    song.bpm = 144;
    song.lengthBeats = Bar(kLastBar);
    song.ending = SongEnding::RingOut;
    song.reverb = {0.75, 0.4, 0.02};
    song.delayBeats = 0.75;
    song.delayFeedback = 0.28f;
    song.tracks = {std::move(p.flute),   std::move(p.lead),  std::move(p.koto),  std::move(p.celesta),
                   std::move(p.strings), std::move(p.stabs), std::move(p.drone), std::move(p.bass),
                   std::move(p.clappers)};
    p.kit.MoveInto(song.tracks);
    return song;
}

}  // namespace assets::audio

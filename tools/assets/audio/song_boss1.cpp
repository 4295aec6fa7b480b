// Nocra's theme: A minor at 150 bpm, 40 bars that loop as a whole. A koto
// and string ostinato in the in scale (A Bb D E F) opens and closes the loop;
// between them the synth lead's theme (A, A'), a calmer shakuhachi middle
// (B) and the chorus over the falling Andalusian cadence (C).
#include "arranger.h"
#include "drum_kit.h"
#include "instruments.h"
#include "songs.h"

namespace assets::audio {

namespace {

constexpr double Bar(int n) { return 4.0 * n; }
constexpr int kBars = 40;

constexpr const char* kThemeA =
    "e5 - - - a5 - - b5 | c6 - - - b5 - a5 - | g5 - - - d5 - - e5 | b4 - - - - - e5 g5 |"
    "a5 - - - c6 - - b5 | a5 - - - f5 - a5 - | g#5 - - - b5 - - - | e5 - - - - - . . ";
constexpr const char* kThemeA2 =
    "a5 - - - e6 - - d6 | c6 - - - a5 - c6 - | d6 - - - b5 - g5 - | e6 - - - d6 - c6 - |"
    "d6 - - - a5 - f5 - | bb5 - - - a5 - f5 - | g#5 - - - b5 - - - | e6 - - - - - . . ";
constexpr const char* kThemeB =
    "a5 - - - c6 - - - | b5 - - - d6 - - - | g5 - - - b5 - e6 - | c6 - - - - - b5 a5 |"
    "a5 - - - f5 - d5 - | b5 - - - g5 - d5 - | e5 - - - g5 - c6 - | b5 - - - - - g#5 - ";
constexpr const char* kChorus =
    "a5 - - - c6 - e6 - | d6 - - - b5 - g5 - | c6 - - - a5 - f5 - | g#5 - - - b5 - e6 - |"
    "e6 - - - d6 - c6 b5 | d6 - - - b5 - a5 g5 | a5 - c6 - f6 - - - | e6 - - - - - - - ";

struct Parts {
    Track lead = MakeTrack("lead", Lead(), {1.4f, 0.05f, 0.3f, 0.22f, 3});
    Track flute = MakeTrack("shakuhachi", Shakuhachi(), {1.1f, -0.05f, 0.35f, 0.2f, 5});
    Track koto = MakeTrack("koto", Koto(), {0.75f, -0.4f, 0.25f, 0.1f, 3});
    Track stabs = MakeTrack("stabs", StringStab(), {1.0f, 0.3f, 0.25f, 0.05f, 3});
    Track strings = MakeTrack("strings", StringPad(), {0.45f, 0.0f, 0.4f, 0.0f, 0});
    Track bell = MakeTrack("bell", Bell(), {0.65f, 0.4f, 0.45f, 0.3f, 0});
    Track bass = MakeTrack("bass", SynthBass(), {0.45f, 0.0f, 0.05f, 0.0f, 3});
    DrumKit kit;
};

// Bars 0-3 and 36-39: the loop's seam sits in the middle of this ostinato.
void Ostinato(Parts& p, int from, float level, bool fill) {
    const auto spans = Progression(Bar(from), 4, "Am Bb Am E");
    AddArpeggio(p.koto, spans, 0.25, "0 0 2 0 1 0 2 3", 57, 0.5f * level, 0.4);
    AddChordRhythm(p.stabs, spans, 0.25, "X . . x . . x . x . . x . x x .", 57, 3, 0.6f * level);
    AddPad(p.strings, spans, 45, 3, 0.4f * level);
    AddBass(p.bass, spans, 0.5, "R R R R R R 8 R", 33, 0.8f * level);
    AddRhythm(p.kit.taiko, Bar(from), 0.5, "X . . x . . x .", 0.8f * level, 4);
    p.kit.Play(Bar(from), fill ? 3 : 4, Groove::Light, level);
    if (fill) p.kit.Fill(Bar(from + 3), level);
}

// Eight bars of harmony under a tune.
void Backing(Parts& p, int from, const char* chords, const char* bassLine, const char* kotoLine, float level) {
    const auto spans = Progression(Bar(from), 4, chords);
    AddPad(p.strings, spans, 52, 4, 0.45f * level);
    AddBass(p.bass, spans, 0.5, bassLine, 33, 0.8f * level);
    if (kotoLine) AddArpeggio(p.koto, spans, 0.25, kotoLine, 57, 0.4f * level, 0.5);
}

}  // namespace

Song Boss1Song() {
    Parts p;
    Ostinato(p, 0, 0.9f, true);
    p.kit.Crash(Bar(0), 0.9f);

    // A: the lead states the theme.
    Backing(p, 4, "Am F G Em Am F E E", "R - R R - R 8 R", "0 1 2 1 0 1 2 3", 1.0f);
    AddChordRhythm(p.stabs, Progression(Bar(4), 4, "Am F G Em Am F E E"), 0.5, "X . . x . . x .", 57, 3, 0.55f);
    AddMelody(p.lead, Bar(4), 0.5, kThemeA, 0.85f);
    p.kit.Crash(Bar(4), 0.9f);
    p.kit.Play(Bar(4), 7, Groove::Main, 1.0f);
    p.kit.Fill(Bar(11), 0.9f);

    // A': higher, with the in-scale Bb before the turn to E.
    Backing(p, 12, "Am F G C Dm Bb E E", "R R 8 R R R 8 R", "0 1 2 3 2 1 2 3", 1.05f);
    AddMelody(p.lead, Bar(12), 0.5, kThemeA2, 0.9f);
    AddMelody(p.koto, Bar(12), 0.5, kThemeA2, 0.35f, -12);
    p.kit.Crash(Bar(12), 1.0f);
    p.kit.Play(Bar(12), 7, Groove::Drive, 1.0f);
    p.kit.Fill(Bar(19), 1.0f);

    // B: the shakuhachi over a half-time beat, bells marking the bars.
    Backing(p, 20, "F G Em Am Dm G C E", "R - - - - - 5 -", nullptr, 0.85f);
    AddMelody(p.flute, Bar(20), 0.5, kThemeB, 0.9f);
    AddArpeggio(p.koto, Progression(Bar(20), 4, "F G Em Am Dm G C E"), 0.5, "0 2 4 2 3 4 2 1", 57, 0.4f, 1.0);
    AddMelody(p.bell, Bar(20), 4, "a5 b5 e6 c6 a5 b5 c6 b5", 0.45f);
    p.kit.Crash(Bar(20), 0.6f);
    p.kit.Play(Bar(20), 7, Groove::HalfTime, 0.85f);
    p.kit.Fill(Bar(27), 0.9f);

    // C: the chorus, lead and shakuhachi together, the kit at full drive.
    Backing(p, 28, "Am G F E Am G F E", "R R 8 R R R 8 R", "0 1 2 3 4 3 2 1", 1.1f);
    AddChordRhythm(p.stabs, Progression(Bar(28), 4, "Am G F E Am G F E"), 0.25, "X . x . . x . x . x . . x . x .",
                   57, 3, 0.6f);
    AddMelody(p.lead, Bar(28), 0.5, kChorus, 0.95f);
    AddMelody(p.flute, Bar(28), 0.5, kChorus, 0.6f, -12);
    for (int bar : {28, 30, 32, 34}) p.kit.Crash(Bar(bar), 0.9f);
    p.kit.Play(Bar(28), 8, Groove::Drive, 1.05f);

    // Back to the ostinato, rolling into the loop.
    Ostinato(p, 36, 1.0f, true);

    Song song;
    song.name = "boss1";
    song.bpm = 150;
    song.lengthBeats = Bar(kBars);
    song.ending = SongEnding::FoldIntoStart;
    song.reverb = {0.75, 0.4, 0.02};
    song.delayBeats = 0.75;
    song.delayFeedback = 0.28f;
    song.tracks = {std::move(p.lead), std::move(p.flute), std::move(p.koto), std::move(p.stabs),
                   std::move(p.strings), std::move(p.bell), std::move(p.bass)};
    p.kit.MoveInto(song.tracks);
    return song;
}

}  // namespace assets::audio

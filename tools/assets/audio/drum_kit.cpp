/*
 * Holds one track per drum and writes grooves, fills and crashes into them as step patterns. Each
 * call only appends notes at the given beat, so sections can be laid out in any order and layered.
 * MoveInto hands the tracks over at the end, after all parts are written.
 */
#include "drum_kit.h"

#include <utility>

#include "arranger.h"
#include "instruments.h"

namespace assets::audio {

DrumKit::DrumKit()
    : kick(MakeTrack("kick", Drums(Drum::Kick), {0.4f, 0.0f, 0.05f, 0.0f, 2})),
      snare(MakeTrack("snare", Drums(Drum::Snare), {0.9f, 0.08f, 0.25f, 0.0f, 3})),
      hat(MakeTrack("hat", Drums(Drum::ClosedHat), {0.45f, -0.3f, 0.1f, 0.0f, 3})),
      openHat(MakeTrack("open hat", Drums(Drum::OpenHat), {0.27f, -0.3f, 0.15f, 0.0f, 2})),
      crash(MakeTrack("crash", Drums(Drum::Crash), {0.36f, 0.3f, 0.25f, 0.0f, 0})),
      taiko(MakeTrack("taiko", Drums(Drum::Taiko), {0.6f, -0.1f, 0.3f, 0.0f, 2})),
      shime(MakeTrack("shime", Drums(Drum::Shime), {0.45f, 0.25f, 0.2f, 0.0f, 3})),
      toms(MakeTrack("toms", Drums(Drum::Tom), {0.36f, -0.2f, 0.2f, 0.0f, 2})) {}

// Each pattern has sixteen steps of a quarter beat, which is one 4-beat bar, and the bar count is
// passed on as the number of repeats. A pattern of another length would drift against the others.
// The level scales every velocity, but AddRhythm caps accents at 1.
void DrumKit::Play(double beat, int bars, Groove groove, float level) {
    switch (groove) {
    case Groove::Light:
        AddRhythm(kick, beat, 0.25, "x . . . . . . . x . . . . . . .", 0.7f * level, bars);
        AddRhythm(hat, beat, 0.25, "x . o . x . o . x . o . x . o .", 0.6f * level, bars);
        break;
    case Groove::HalfTime:
        AddRhythm(kick, beat, 0.25, "x . . . . . . . . . x . . . . .", 0.8f * level, bars);
        AddRhythm(snare, beat, 0.25, ". . . . . . . . x . . . . . . .", 0.8f * level, bars);
        AddRhythm(hat, beat, 0.25, "x . o . x . o . x . o . x . o .", 0.6f * level, bars);
        break;
    case Groove::Main:
        AddRhythm(kick, beat, 0.25, "x . . . . . x . x . . . . . . .", 0.85f * level, bars);
        AddRhythm(snare, beat, 0.25, ". . . . x . . o . . o . x . . .", 0.8f * level, bars);
        AddRhythm(hat, beat, 0.25, "x . o . x . o . x . o . x . o .", 0.7f * level, bars);
        AddRhythm(openHat, beat, 0.25, ". . . . . . . . . . . . . . x .", 0.6f * level, bars);
        break;
    case Groove::Drive:
        AddRhythm(kick, beat, 0.25, "x . . x . . x . x . . x . . x .", 0.85f * level, bars);
        AddRhythm(snare, beat, 0.25, ". . . . x . . o . . . . x . o .", 0.85f * level, bars);
        AddRhythm(hat, beat, 0.25, "x o x o x o x o x o x o x o x o", 0.7f * level, bars);
        AddRhythm(taiko, beat, 0.25, "x . . . . . . . x . . . . . . .", 0.6f * level, bars);
        break;
    case Groove::Double:
        AddRhythm(kick, beat, 0.25, "x . x . x . x . x . x . x . x x", 0.8f * level, bars);
        // At level 1 the accents would reach 0.85 * 1.3 = 1.105 and are capped at 1, so raising
        // the level further lifts only the softer hits.
        AddRhythm(snare, beat, 0.25, ". . . . X . . o . . o . X . . o", 0.85f * level, bars);
        AddRhythm(hat, beat, 0.25, "x o x o x o x o x o x o x o x o", 0.65f * level, bars);
        AddRhythm(openHat, beat, 0.25, ". . x . . . x . . . x . . . x .", 0.5f * level, bars);
        break;
    }
}

void DrumKit::Fill(double beat, float level) {
    AddRhythm(kick, beat, 0.25, "x . . . . . x . x . . . . . . .", 0.85f * level);
    AddRhythm(snare, beat, 0.25, ". . . . x . . . . . x x x x X X", 0.8f * level);
    // The toms take beats three and four, one beat each, falling from pitch 62 to 55.
    AddRhythm(toms, beat + 2, 0.25, "x x . .", 0.8f * level, 1, 62);
    AddRhythm(toms, beat + 3, 0.25, "x x . .", 0.8f * level, 1, 55);
    // Only eight steps, so the hats stop after two beats and leave room for the toms and the snare
    // roll.
    AddRhythm(hat, beat, 0.25, "x . o . x . o .", 0.6f * level);
}

void DrumKit::Crash(double beat, float level) { AddRhythm(crash, beat, 1, "x", level); }

void DrumKit::MoveInto(std::vector<Track>& tracks) {
    // Pointers let the loop move the tracks themselves; listing them by value would copy them. The
    // order here is the order in which they are appended, and the kit's tracks are left
    // moved-from, so nothing should be played on it afterwards.
    for (Track* track : {&kick, &snare, &hat, &openHat, &crash, &taiko, &shime, &toms}) {
        tracks.push_back(std::move(*track));
    }
}

}  // namespace assets::audio

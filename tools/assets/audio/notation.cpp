/*
 * Parses the songs' text notation into numbers. Tokens cuts a string into views, Progression feeds
 * each one to ParseChord and lays the results out in beats, and ParsePitch reads single notes.
 * Both parsers start with ReadPitchClass, which eats the letter and accidental and leaves the rest
 * to its caller. The views from Tokens point into the caller's text and are valid only while that
 * text lives.
 */
#include "notation.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace assets::audio {

namespace {

// Pitch class of a letter with an optional accidental; consumes what it reads.
std::optional<int> ReadPitchClass(std::string_view& text) {
    // Semitones above C for the letters a to g, so the table starts at A = 9 and drops to 0 at c.
    static constexpr std::array<int, 7> kFromA = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty()) return std::nullopt;
    const char letter = char(std::tolower(static_cast<unsigned char>(text[0])));
    if (letter < 'a' || letter > 'g') return std::nullopt;
    int pc = kFromA[std::size_t(letter - 'a')];
    text.remove_prefix(1);
    // The first character is already taken as the letter, so in "bb3" the second b can only be a
    // flat.
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pc += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    // Keeps the result in 0 to 11 when an accidental steps over the edge of the octave.
    return (pc + 12) % 12;
}

struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
};

const std::vector<Quality>& Qualities() {
    static const std::vector<Quality> kQualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},      {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"sus2", {0, 2, 7}},      {"sus4", {0, 5, 7}},       {"7sus4", {0, 5, 7, 10}},
        {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}}, {"dim", {0, 3, 6}},        {"aug", {0, 4, 8}},
        {"m9", {0, 3, 7, 10, 14}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},      {"5", {0, 7}},
    };
    return kQualities;
}

void LogBad(std::string_view what, std::string_view token) {
    // The views need not end in a null character, so their lengths are passed along with the
    // pointers.
    std::fprintf(stderr, "assets: unreadable %.*s '%.*s', taken as a rest\n", int(what.size()), what.data(),
                 int(token.size()), token.data());
}

}  // namespace

std::vector<std::string_view> Tokens(std::string_view text) {
    const auto separates = [](char c) { return c == '|' || std::isspace(static_cast<unsigned char>(c)); };
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separates(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !separates(text[i])) ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

std::optional<int> ParsePitch(std::string_view name) {
    const auto pc = ReadPitchClass(name);
    if (!pc || name.empty()) return std::nullopt;
    bool negative = false;
    if (name[0] == '-') {
        negative = true;
        name.remove_prefix(1);
    }
    if (name.size() != 1 || !std::isdigit(static_cast<unsigned char>(name[0]))) return std::nullopt;
    const int octave = (negative ? -1 : 1) * (name[0] - '0');
    // MIDI counts octaves from -1, hence the + 1: "f#5" gives (5 + 1) * 12 + 6 = 78.
    return (octave + 1) * 12 + *pc;
}

std::optional<Chord> ParseChord(std::string_view symbol) {
    std::string_view rest = symbol;
    const auto root = ReadPitchClass(rest);
    // A chord root must be upper case. The root test comes first because it also proves that
    // symbol[0] exists.
    if (!root || !std::isupper(static_cast<unsigned char>(symbol[0]))) return std::nullopt;
    Chord chord;
    chord.root = *root;
    chord.bass = *root;
    // Splits off the bass before the suffix is looked up: "C/E" leaves an empty suffix, a major
    // triad on 0 with bass 4.
    const std::size_t slash = rest.find('/');
    if (slash != std::string_view::npos) {
        std::string_view bassText = rest.substr(slash + 1);
        const auto bass = ReadPitchClass(bassText);
        if (!bass || !bassText.empty()) return std::nullopt;
        chord.bass = *bass;
        rest = rest.substr(0, slash);
    }
    for (const Quality& quality : Qualities()) {
        // The whole suffix has to match, so "m7" is never mistaken for "m" and the table's order
        // does not matter.
        if (quality.suffix == rest) {
            chord.intervals = quality.intervals;
            return chord;
        }
    }
    return std::nullopt;
}

std::vector<ChordSpan> Progression(double startBeat, double beatsPerToken, std::string_view text) {
    std::vector<ChordSpan> spans;
    double beat = startBeat;
    for (std::string_view token : Tokens(text)) {
        if (token == "-") {
            // A hold before the first chord has nothing to extend and only lets time pass.
            if (!spans.empty()) spans.back().length += beatsPerToken;
        } else if (const auto chord = ParseChord(token)) {
            spans.push_back({beat, beatsPerToken, *chord});
        } else {
            LogBad("chord", token);
        }
        // Time advances for unreadable tokens too, so later chords stay on their beats. With 4
        // beats per token from 0, "Am - F" gives Am at 0 for 8 beats and F at 8 for 4.
        beat += beatsPerToken;
    }
    return spans;
}

}  // namespace assets::audio

#pragma once
// Text in the game's Mincho face, as Cairo paths so it can be glowed,
// outlined and filled like any other shape.
#include <string>
#include <vector>

#include "pictures/canvas.h"

namespace assets::pictures {

// Selects the Mincho face at `size` pixels. The first call checks that
// fontconfig really found IPA Mincho and logs once when it did not.
void UseMincho(cairo_t* cr, double size);

// Splits UTF-8 text into its characters (each a UTF-8 string).
std::vector<std::string> SplitCharacters(const std::string& text);

double TextWidth(cairo_t* cr, const std::string& text);

enum class Align { Left, Centre, Right };
// Appends the outlines of one line of text with its baseline at y.
void TextPath(cairo_t* cr, const std::string& text, double x, double y, Align align = Align::Left);

// Appends one column of vertical writing: characters stacked downward from
// `top`, centred on `centreX`; brackets and long marks turn, small
// punctuation moves to the upper right as in printed vertical text.
void VerticalTextPath(cairo_t* cr, const std::string& text, double centreX, double top, double size, double advance);

// Pictures with text are drawn once per language; the English twins lie in
// an "en" folder under "img", where the game looks for them.
enum class Language { kJapanese, kEnglish };
constexpr Language kLanguages[] = {Language::kJapanese, Language::kEnglish};
// "img/System/x.png" in Japanese, "img/en/System/x.png" in English.
std::string InLanguage(Language language, const std::string& path);
// Says so on stderr when `line`, in the current face and size, is wider
// than the `room` it has on `picture`.
void CheckRoom(cairo_t* cr, const std::string& line, double room, const std::string& picture);

struct TextLook {
    Rgba fill;
    Rgba outline;
    double outlineWidth = 0;
    Rgba glow;
    double glowWidth = 0;
};
void PaintText(cairo_t* cr, const PathFn& path, const TextLook& look);

// Ready looks: white letters with a dark edge for dark or busy grounds, and
// dark ink with a pale halo for light ones.
TextLook LightLetters(double size);
TextLook InkLetters(double size);
// White letters with a coloured glow of the given width (0: in scale with the size).
TextLook GlowingLetters(double size, const Rgba& glow, double glowWidth = 0);

}  // namespace assets::pictures

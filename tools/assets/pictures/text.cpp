/*
 * Turns text into Cairo paths and paints it in layers. UseMincho has to run first, because
 * measuring and outlining work with whatever face and size the context holds. Both TextWidth and
 * TextPath take their pieces from LayOut, so a measured width matches what is drawn;
 * VerticalTextPath places its characters one by one instead. PaintText accepts any path function,
 * so shapes other than letters can wear the same looks.
 */
#include "pictures/text.h"

#include <cairo-ft.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

namespace assets::pictures {
namespace {

cairo_font_face_t* MinchoFace() {
    // Created once and kept for the whole run; a context takes its own reference, so callers never
    // destroy it.
    static cairo_font_face_t* face =
        cairo_toy_font_face_create("IPAMincho", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    return face;
}

void CheckFamily(cairo_t* cr) {
    static std::once_flag checked;
    // Only the first context to get here is examined; later calls return at once, even with
    // another context.
    std::call_once(checked, [cr] {
        cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
        if (cairo_scaled_font_get_type(scaled) != CAIRO_FONT_TYPE_FT) return;
        // The family name belongs to the locked face, so it is read and printed before the unlock
        // below.
        FT_Face ft = cairo_ft_scaled_font_lock_face(scaled);
        const char* family = ft && ft->family_name ? ft->family_name : "";
        if (std::strcmp(family, "IPAMincho") != 0)
            std::fprintf(stderr, "pictures: IPA Mincho not found (fonts-ipafont-mincho); texts use \"%s\"\n", family);
        cairo_ft_scaled_font_unlock_face(scaled);
    });
}

// Characters that vertical writing turns a quarter to the right.
bool TurnsInColumn(const std::string& c) {
    static const std::set<std::string> turned = {"「", "」", "『", "』", "（", "）", "ー", "～",
                                                 "…",  "‥",  "―",  "－", "〜", "(",  ")"};
    return turned.count(c) > 0;
}

bool SitsUpperRight(const std::string& c) {
    return c == "、" || c == "。" || c == "，" || c == "．";
}

// The face sets curly quotes a full em wide, as Japanese text wants them; in
// a Latin line each takes only its ink and a hair of space either side.
bool IsCurlyQuote(const std::string& c) { return c == "“" || c == "”" || c == "‘" || c == "’"; }

struct Piece {
    std::string text;
    // Zero for a run; for a quote it cancels the blank space the face puts before the ink.
    double inkShift;  // from the pen to where the piece is drawn
    double advance;
};

// The line as runs of ordinary text and single quotes between them.
std::vector<Piece> LayOut(cairo_t* cr, const std::string& text) {
    std::vector<Piece> pieces;
    std::string run;
    auto endRun = [&] {
        // Two quotes in a row, or a quote opening the line, leave nothing to flush and add no
        // empty piece.
        if (run.empty()) return;
        cairo_text_extents_t e;
        cairo_text_extents(cr, run.c_str(), &e);
        pieces.push_back({run, 0, e.x_advance});
        run.clear();
    };
    cairo_matrix_t font;
    cairo_get_font_matrix(cr, &font);
    // The font matrix's xx is the size given to cairo_set_font_size: at size 20 a hair is 1.2
    // pixels.
    const double hair = font.xx * 0.06;
    for (const std::string& c : SplitCharacters(text)) {
        if (!IsCurlyQuote(c)) {
            run += c;
            continue;
        }
        endRun();
        cairo_text_extents_t e;
        cairo_text_extents(cr, c.c_str(), &e);
        // At size 20, a quote with bearing 12 and ink width 5 gets shift 1.2 - 12 = -10.8 and
        // advance 5 + 2.4 = 7.4, so its ink starts one hair after the pen.
        pieces.push_back({c, hair - e.x_bearing, e.width + 2 * hair});
    }
    endRun();
    return pieces;
}

}  // namespace

void UseMincho(cairo_t* cr, double size) {
    cairo_set_font_face(cr, MinchoFace());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // With hinting off, advances stay fractional instead of rounding to whole pixels.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    // Comes last because the check resolves the face, size and options just set.
    CheckFamily(cr);
}

std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, which presumes valid UTF-8: 0xE3 starts three bytes. A
        // character cut off at the end of the text is kept as the bytes that remain, and the loop
        // still ends.
        const size_t len = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

std::string InLanguage(Language language, const std::string& path) {
    // Paths outside "img/" stay the same in both languages.
    if (language == Language::kJapanese || path.rfind("img/", 0) != 0) return path;
    return "img/en/" + path.substr(4);
}

void CheckRoom(cairo_t* cr, const std::string& line, double room, const std::string& picture) {
    const double width = TextWidth(cr, line);
    if (width > room) std::fprintf(stderr, "pictures: %s: \"%s\" is %.0f px wide, room for %.0f\n", picture.c_str(),
                                   line.c_str(), width, room);
}

double TextWidth(cairo_t* cr, const std::string& text) {
    double width = 0;
    for (const Piece& piece : LayOut(cr, text)) width += piece.advance;
    return width;
}

void TextPath(cairo_t* cr, const std::string& text, double x, double y, Align align) {
    const double w = TextWidth(cr, text);
    double pen = align == Align::Left ? x : align == Align::Centre ? x - w / 2 : x - w;
    for (const Piece& piece : LayOut(cr, text)) {
        // Each piece is placed from our own pen, since Cairo's point after a quote would have
        // moved by the full em.
        cairo_move_to(cr, pen + piece.inkShift, y);
        cairo_text_path(cr, piece.text.c_str());
        pen += piece.advance;
    }
}

void VerticalTextPath(cairo_t* cr, const std::string& text, double centreX, double top, double size, double advance) {
    double y = top;
    for (const std::string& c : SplitCharacters(text)) {
        if (c == " " || c == "　") {
            y += advance;
            continue;
        }
        cairo_text_extents_t e;
        cairo_text_extents(cr, c.c_str(), &e);
        // Restoring brings back the matrix but leaves the path alone, so outlines added under the
        // turn stay where they were put.
        cairo_save(cr);
        if (TurnsInColumn(c)) {
            // Turn about the centre of the character's em box.
            cairo_translate(cr, centreX, y + advance / 2);
            cairo_rotate(cr, M_PI / 2);
            // After the turn x runs down the column, so half the advance centres the character
            // along it, and 0.35 of the size sets the baseline left of the centre line.
            cairo_move_to(cr, -e.x_advance / 2, size * 0.35);
        } else if (SitsUpperRight(c)) {
            // At size 22 this moves the mark 12.1 pixels right and 13.2 up from the ordinary
            // place.
            cairo_translate(cr, centreX + size * 0.55, y - size * 0.6);
            cairo_move_to(cr, -e.x_advance / 2, size * 0.88);
        } else {
            cairo_translate(cr, centreX, y);
            cairo_move_to(cr, -e.x_advance / 2, size * 0.88);
        }
        cairo_text_path(cr, c.c_str());
        cairo_restore(cr);
        y += advance;
    }
}

void PaintText(cairo_t* cr, const PathFn& path, const TextLook& look) {
    if (look.glowWidth > 0) GlowStroke(cr, path, look.glow, look.glowWidth, 6);
    cairo_save(cr);
    // Drops any path left on the context, which would otherwise be painted with the text.
    cairo_new_path(cr);
    path(cr);
    if (look.outlineWidth > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // A stroke straddles the edge and the fill then covers its inner half, so an outline of
        // 1.4 needs a line of 2.8.
        cairo_set_line_width(cr, look.outlineWidth * 2);
        SetColour(cr, look.outline);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, look.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

TextLook LightLetters(double size) {
    // The outline never goes below one pixel: size 16 gives 0.96, raised to 1, while size 22 gives
    // 1.32.
    return {Hex(0xffffff), Hex(0x2a1638, 0.9), std::max(1.0, size * 0.06), Hex(0x1a0a2a, 0.8), size * 0.45};
}

TextLook GlowingLetters(double size, const Rgba& glow, double glowWidth) {
    TextLook look = LightLetters(size);
    look.glow = glow;
    if (glowWidth > 0) look.glowWidth = glowWidth;
    return look;
}

TextLook InkLetters(double size) {
    return {Hex(0x2b1a33), Hex(0xffffff, 0.85), std::max(1.0, size * 0.05), Hex(0xffffff, 0.9), size * 0.4};
}

}  // namespace assets::pictures

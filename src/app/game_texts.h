#pragma once
// The texts the game shows, by id, in each language: one table,
// game_texts.inc, with the Japanese and the English side by side.
#include <array>
#include <cstddef>

#include "fonts.h"
#include "language.h"

enum TextId : int {
#define TEXT(id, font, box, ja, en) id,
#include "game_texts.inc"
#undef TEXT
    kTextCount
};

// CP932, in the game's language of this moment; kTextCount stands for an
// empty text.
const char* Tx(TextId id);
const char* TextIn(TextId id, Language language);

// The texts of `ids` in the game's language of this moment, for the
// drawing helpers that take arrays of lines.
template <std::size_t N>
std::array<const char*, N> TextsOf(const TextId (&ids)[N]) {
    std::array<const char*, N> texts;
    for (std::size_t i = 0; i < N; ++i) texts[i] = Tx(ids[i]);
    return texts;
}

// Where a text is drawn: its font and the widest it may be there.
struct TextPlace {
    FontIndex font;
    int box;
};
TextPlace PlaceOf(TextId id);

#pragma once
// The game's four font handles, one face at four sizes.

enum FontIndex { kFont12, kFont18, kFont26, kFont34, kFontCount };

struct FontEntry {
    int handle;
    int size;
};

extern FontEntry fonts[kFontCount];

// (Re)creates the four handles from the game's font file.
void LoadFonts();

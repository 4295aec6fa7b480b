#pragma once
// A picture the game asks for and cannot have is asked for again every frame
// while it is on screen; the log hears of each miss once, until its table is
// loaded anew.

enum class PictureTable { kSystem, kSprites, kAnimations };

// Logs `message` (UTF-8) the first time this place of the table misses: (row,
// cell, colour), or for an animation (set, pattern, cell, attribute).
void LogMissingPicture(PictureTable table, const char* message, int row, int cell, int colour = 0, int attribute = 0);
// What a fresh load of the table makes new again.
void ForgetMissingPictures(PictureTable table);

#pragma once
// How the in-game dialogs slide: in from the right within 60 frames, out to
// the left; the help line and the cursor fade with them.

// Dialogs read no input before this frame, so a key still held from the
// moment they opened does nothing; choices also take effect at this frame.
constexpr int kDialogInputFrame = 15;

struct DialogSlide {
    int x;      // left edge of the dialog
    int alpha;  // of the help line and the cursor lines
};

// 1000 → 200 while the alpha rises by 10 a frame.
DialogSlide OpeningSlide(int counter);
// 200 → -600 while the alpha falls by 20 a frame.
DialogSlide ClosingSlide(int counter);

// The help line "↑↓：選択" with "決定", and two lines from x1 to x2 at
// top + 50 × row and bottom + 50 × row, all at the slide's alpha.
void DrawDialogCursor(const DialogSlide& slide, int row, int x1, int x2, int top, int bottom);

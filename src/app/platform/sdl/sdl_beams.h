#pragma once
// Beams: a row of one picture drawn additively again and again, each copy a
// fixed step further along its own x axis, overlapping the ones before. The
// row is drawn instead as a strip of slots one step long, each slot's texture
// holding the sum of every copy over it, so each pixel is filled once.
//
// Along the strip, u counts texels of the picture from the left edge of the
// first copy; copy i covers u from i·step to i·step + the picture's width. A
// slot's copies are named by j = (slot number) − (copy number).
#include <memory>
#include <vector>

#include "sdl_frame.h"
#include "sdl_pictures.h"

namespace plat::sdl {

// One quad of a slot: a window of texture over some rows of the strip.
struct StripPart {
    SDL_FRect uv{};
    float top = 0, bottom = 0;  // rows of the picture's visible part it covers
};

// A slot's sum is drawn in layers of 255 each, as a texel holds no more; the
// layers past the first only over the rows where filtering may read them
// beside a texel that does not saturate.
struct StripSlot {
    std::vector<StripPart> parts;
};

// The slots of the strips of one picture at one step.
struct StripTiles {
    SDL_Rect visible{};  // the picture's visible part, in texels of its sheet
    double step = 0;     // in texels of the picture
    int lastJ = 0;       // the largest j of a copy that reaches into a slot
    std::shared_ptr<AtlasPage> page;
    std::vector<StripSlot> start;  // slot k < lastJ of a strip: copies j = 0..k
    std::vector<StripSlot> end;    // the e-th slot from the last copy's: copies j = e..lastJ
    StripSlot middle;              // a slot amid the strip, every copy there
    StripSlot run;                 // kRunSlots such slots
};

// Slots amid a strip drawn as one quad.
inline constexpr int kRunSlots = 8;

// The slots for strips of `visible` (sheet texels) at `step`; null when they
// cannot be made, or are not made yet and `mayMake` is false; making them
// clears it (it takes most of a millisecond: a frame makes one at most).
const StripTiles* TilesFor(Sheet& sheet, const SDL_Rect& visible, double step, bool& mayMake);

// Replaces the rows of overlapping additive pieces among the frame's draws by strips.
void JoinBeams(Frame& frame);

}  // namespace plat::sdl

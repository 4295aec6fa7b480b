// Rows of overlapping additive pieces become strips. Adding is the same in
// any order, so within a stretch of additive draws the pieces of a row may
// be gathered from wherever they stand.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "sdl_beams.h"

namespace plat::sdl {

namespace {

constexpr double kSlack = 0.02;       // pixels a piece may stand off its row
constexpr double kStepUnits = 4096;  // steps are rounded to this part of a texel

// A picture drawn additively at full ink: the only kind a strip reproduces,
// for past 255 everything saturates the same. One hidden under later opaque
// draws still counts, so that its row holds together: the strip's pixels
// there are painted over all the same.
bool IsPiece(const PendingDraw& d) {
    return d.IsPicture() && d.shape && d.shape->sheet && d.uv.w > 0 && d.uv.h > 0 &&
           d.color.r == 255 && d.color.g == 255 && d.color.b == 255 && Adds(d.blend);
}

// A hidden draw draws nothing: nothing to keep in order.
bool IsAdditive(const PendingDraw& d) { return d.hidden || Adds(d.blend); }

struct Piece {
    size_t index;
    double along, across;  // of its first corner, on its own axes
    double length;         // on the screen, along its x axis
    long key[5];           // what pieces of one row share, rounded: both axes, the line across
};

Piece Describe(const std::vector<PendingDraw>& draws, size_t index) {
    const PendingDraw& d = draws[index];
    const double ax = d.corners[1].x - d.corners[0].x, ay = d.corners[1].y - d.corners[0].y;
    const double bx = d.corners[3].x - d.corners[0].x, by = d.corners[3].y - d.corners[0].y;
    const double length = std::hypot(ax, ay);
    const double ux = ax / length, uy = ay / length;
    Piece p{index, d.corners[0].x * ux + d.corners[0].y * uy, d.corners[0].y * ux - d.corners[0].x * uy, length, {}};
    auto round = [](double v, double unit) { return std::lround(v / unit); };
    p.key[0] = round(ax, 1e-3), p.key[1] = round(ay, 1e-3), p.key[2] = round(bx, 1e-3), p.key[3] = round(by, 1e-3);
    p.key[4] = round(p.across, 1.0 / 64);
    return p;
}

bool SameRow(const PendingDraw& a, const PendingDraw& b) {
    return a.shape == b.shape && a.texture == b.texture && a.blend == b.blend && a.bilinear == b.bilinear &&
           a.wholeScreen == b.wholeScreen && (a.wholeScreen || SDL_RectEquals(&a.clip, &b.clip)) &&
           a.uv.x == b.uv.x && a.uv.y == b.uv.y && a.uv.w == b.uv.w && a.uv.h == b.uv.h;
}

// The visible part a piece draws, in texels of its sheet.
SDL_Rect VisibleInSheet(const PendingDraw& d) {
    const Sheet& sheet = *d.shape->sheet;
    return SDL_Rect{static_cast<int>(std::lround(d.uv.x * sheet.textureW)) - sheet.originX,
                    static_cast<int>(std::lround(d.uv.y * sheet.textureH)) - sheet.originY,
                    static_cast<int>(std::lround(d.uv.w * sheet.textureW)),
                    static_cast<int>(std::lround(d.uv.h * sheet.textureH))};
}

// The strip of `count` pieces beginning with `first`, as quads on the slots.
void AddStrip(const PendingDraw& first, const StripTiles& t, int count, std::vector<PendingDraw>& out) {
    const SDL_Rect& v = t.visible;
    const double c0x = first.corners[0].x, c0y = first.corners[0].y;
    const double ax = (first.corners[1].x - c0x) / v.w, ay = (first.corners[1].y - c0y) / v.w;
    const double bx = (first.corners[3].x - c0x) / v.h, by = (first.corners[3].y - c0y) / v.h;
    auto at = [&](double u, double down) {
        return SDL_FPoint{float(c0x + u * ax + down * bx), float(c0y + u * ay + down * by)};
    };
    auto add = [&](double from, double to, const StripSlot& slot) {
        for (const StripPart& part : slot.parts) {
            PendingDraw d = first;
            d.texture = PageTexture(*t.page);
            d.shape = nullptr;
            d.uv = part.uv;
            const SDL_FPoint corners[4] = {at(from, part.top), at(to, part.top), at(to, part.bottom), at(from, part.bottom)};
            std::copy(std::begin(corners), std::end(corners), d.corners);
            out.push_back(d);
        }
    };
    const double step = t.step;
    int slot = 0;
    for (; slot < t.lastJ; ++slot) add(slot * step, (slot + 1) * step, t.start[slot]);
    // Slots lastJ .. count-1 hold every copy that reaches them.
    while (slot < count) {
        const bool run = count - slot >= kRunSlots;
        add(slot * step, (slot + (run ? kRunSlots : 1)) * step, run ? t.run : t.middle);
        slot += run ? kRunSlots : 1;
    }
    for (int e = 1; e <= t.lastJ; ++e) {
        const double from = (count - 1 + e) * step;
        add(from, e == t.lastJ ? (count - 1) * step + v.w : from + step, t.end[e - 1]);
    }
}

// Gathers the rows among draws[begin, end), all additive, into `out`;
// `mayMake` is cleared once strips of a new kind have been made.
void JoinRun(std::vector<PendingDraw>& draws, size_t begin, size_t end, std::vector<PendingDraw>& out, bool& mayMake) {
    static std::vector<Piece> pieces;
    pieces.clear();
    for (size_t i = begin; i < end; ++i)
        if (IsPiece(draws[i])) pieces.push_back(Describe(draws, i));
    if (pieces.size() < 2) {
        out.insert(out.end(), draws.begin() + long(begin), draws.begin() + long(end));
        return;
    }
    std::sort(pieces.begin(), pieces.end(), [&](const Piece& a, const Piece& b) {
        const PendingDraw &da = draws[a.index], &db = draws[b.index];
        const auto ka = std::make_tuple(da.shape, da.uv.x, da.uv.y, a.key[0], a.key[1], a.key[2], a.key[3], a.key[4]);
        const auto kb = std::make_tuple(db.shape, db.uv.x, db.uv.y, b.key[0], b.key[1], b.key[2], b.key[3], b.key[4]);
        return ka != kb ? ka < kb : a.along < b.along;
    });
    const size_t kept = out.size();
    out.insert(out.end(), draws.begin() + long(begin), draws.begin() + long(end));
    for (size_t i = 0; i < pieces.size();) {
        const Piece& head = pieces[i];
        const PendingDraw& first = draws[head.index];
        size_t j = i + 1;
        double step = 0;
        while (j < pieces.size()) {
            const Piece& p = pieces[j];
            const PendingDraw& d = draws[p.index];
            if (!SameRow(first, d) || !std::equal(std::begin(head.key), std::end(head.key), std::begin(p.key)) ||
                std::fabs(p.across - head.across) > kSlack)
                break;
            const double gap = p.along - pieces[j - 1].along;
            if (j == i + 1) step = gap;
            if (step < 0.5 || step >= head.length || std::fabs(gap - step) > kSlack ||
                std::fabs(p.along - head.along - (j - i) * step) > kSlack)
                break;
            ++j;
        }
        const int count = static_cast<int>(j - i);
        const SDL_Rect visible = VisibleInSheet(first);
        // Steps a rounding apart share their strips; a row's end moves by far
        // less than a hundredth of a pixel.
        const double texels = std::round(step * visible.w / head.length * kStepUnits) / kStepUnits;
        const StripTiles* tiles = count >= 3 ? TilesFor(*first.shape->sheet, visible, texels, mayMake) : nullptr;
        if (tiles && count > tiles->lastJ) {
            for (size_t k = i; k < j; ++k) out[kept + (pieces[k].index - begin)].hidden = true;
            AddStrip(first, *tiles, count, out);
        }
        i = j;
    }
}

}  // namespace

void JoinBeams(Frame& frame) {
    std::vector<PendingDraw>& draws = frame.draws;
    static std::vector<PendingDraw> out;
    out.clear();
    out.reserve(draws.size());
    bool mayMake = true;
    for (size_t i = 0; i < draws.size();) {
        auto additive = [&](size_t k) { return IsAdditive(draws[k]); };
        if (!additive(i)) {
            out.push_back(draws[i++]);
            continue;
        }
        size_t j = i;
        while (j < draws.size() && additive(j)) ++j;
        JoinRun(draws, i, j, out, mayMake);
        i = j;
    }
    draws.swap(out);
}

}  // namespace plat::sdl

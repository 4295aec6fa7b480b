// The textures of beam strips: for each kind of slot, the sum of the copies
// over it, sampled as the renderer samples each copy. Made once per picture
// and step, and kept with the picture's sheet.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sdl_beams.h"

namespace plat::sdl {

struct StripTileSets {
    std::vector<std::unique_ptr<StripTiles>> sets;
    // The sheet's prepared pixels as the sums read them, r, g, b per texel;
    // decoded the first time a strip needs them.
    std::vector<float> rgb;
    int w = 0, h = 0;
};

namespace {

// Enough for every flicker of every beam colour; steps beyond draw copy by copy.
constexpr size_t kMostSets = 96;

bool Decode(StripTileSets& sets, const Sheet& sheet) {
    if (!sets.rgb.empty()) return true;
    SDL_Surface* argb = DecodePicture(sheet.source);
    if (!argb) return false;
    sets.w = argb->w;
    sets.h = argb->h;
    sets.rgb.resize(static_cast<size_t>(argb->w) * argb->h * 3);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            for (int c = 0; c < 3; ++c) sets.rgb[(static_cast<size_t>(y) * argb->w + x) * 3 + c] = float(row[x] >> (16 - 8 * c) & 255);
    }
    SDL_FreeSurface(argb);
    return true;
}

// One slot kind: a window `length` texels long holding copies j = low..high.
struct SlotKind {
    int low, high;
    double length;
};

constexpr int kLayers = 4;  // sums up to 4 × 255: more than any row of copies adds

// The sums of a window's texels and a texel of margin all round, w × h × 3
// channels (r, g, b), the sheet filtered bilinearly as the renderer filters
// and clamped at its edges. A texel counts the copies drawn where the window
// is read for it: inside, those over it; in the margin, those over the
// window's nearest point, read past their edge as filtering at a copy's edge
// reads. Rows fall on texel centres, so filtering mixes across only, the
// same way on every row.
std::vector<float> Sum(const StripTileSets& sheet, const StripTiles& t, const SlotKind& kind, int w, int h) {
    struct Tap {
        int column, left, right;  // of the window, of the sheet's two texels
        float rightWeight;
    };
    std::vector<Tap> taps;
    const SDL_Rect& v = t.visible;
    for (int column = 0; column < w; ++column) {
        const double s = column - 0.5, read = std::clamp(s, 0.0, kind.length);
        for (int j = kind.low; j <= kind.high; ++j) {
            if (read + j * t.step < 0 || read + j * t.step > v.w) continue;
            const double x = v.x + s + j * t.step - 0.5;
            const int left = static_cast<int>(std::floor(x));
            taps.push_back({column, std::clamp(left, 0, sheet.w - 1), std::clamp(left + 1, 0, sheet.w - 1), float(x - left)});
        }
    }
    std::vector<float> sums(static_cast<size_t>(w) * h * 3, 0.0f);
    for (int row = 0; row < h; ++row) {
        const float* texels = &sheet.rgb[static_cast<size_t>(std::clamp(v.y - 1 + row, 0, sheet.h - 1)) * sheet.w * 3];
        float* out = &sums[static_cast<size_t>(row) * w * 3];
        for (const Tap& tap : taps)
            for (int c = 0; c < 3; ++c)
                out[tap.column * 3 + c] += texels[tap.left * 3 + c] * (1 - tap.rightWeight) + texels[tap.right * 3 + c] * tap.rightWeight;
    }
    return sums;
}

// Per channel, whether a texel has one within a texel of it (itself too)
// whose sum stays below 255: filtering there may read layers past the first.
std::vector<Uint8> BesideUnsaturated(const std::vector<float>& sums, int w, int h) {
    std::vector<Uint8> below(sums.size()), across(sums.size()), beside(sums.size());
    for (size_t i = 0; i < sums.size(); ++i) below[i] = sums[i] < 255.0f;
    auto at = [w](int row, int column) { return (static_cast<size_t>(row) * w + column) * 3; };
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            for (int c = 0; c < 3; ++c)
                across[at(row, column) + c] = below[at(row, std::max(column - 1, 0)) + c] | below[at(row, column) + c] |
                                              below[at(row, std::min(column + 1, w - 1)) + c];
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            for (int c = 0; c < 3; ++c)
                beside[at(row, column) + c] = across[at(std::max(row - 1, 0), column) + c] | across[at(row, column) + c] |
                                              across[at(std::min(row + 1, h - 1), column) + c];
    return beside;
}

// Layer n of the sums: what lies between 255·n and 255·(n + 1). Past the
// first, a texel keeps a channel only beside a texel whose sum stays below
// 255 there: filtering among texels that all saturate saturates whatever
// the layers above add. Empty when nothing is left.
std::vector<Uint32> Layer(const std::vector<float>& sums, const std::vector<Uint8>& beside, int w, int h, int n) {
    std::vector<Uint32> pixels(static_cast<size_t>(w) * h, 0);
    bool any = false;
    for (size_t i = 0; i < pixels.size(); ++i) {
        Uint32 bytes[3] = {0, 0, 0};
        for (int c = 0; c < 3; ++c)
            if (n == 0 || beside[i * 3 + c])
                bytes[c] = static_cast<Uint32>(std::lround(std::clamp(sums[i * 3 + c] - 255.0f * n, 0.0f, 255.0f)));
        const Uint32 alpha = std::max({bytes[0], bytes[1], bytes[2]});  // premultiplied: alpha holds them
        any = any || alpha != 0;
        pixels[i] = alpha << 24 | bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    }
    if (!any) pixels.clear();
    return pixels;
}

// The rows of the visible part where filtering reads something of `pixels`
// (rows 1..h-2 of the h hold the visible part), in runs a few rows apart at least.
std::vector<std::pair<float, float>> ReadRows(const std::vector<Uint32>& pixels, int w, int h) {
    constexpr int kJoin = 3;  // runs closer than this share a quad
    std::vector<std::pair<float, float>> runs;
    for (int row = 0; row < h; ++row) {
        const bool lit = std::any_of(pixels.begin() + row * w, pixels.begin() + (row + 1) * w, [](Uint32 p) { return p != 0; });
        if (!lit) continue;
        // A sample reads texel row r from half a texel above it to one and a half below.
        const float top = std::max(0.0f, row - 1.5f), bottom = std::min(float(h - 2), row + 0.5f);
        if (!runs.empty() && top <= runs.back().second + kJoin)
            runs.back().second = bottom;
        else
            runs.push_back({top, bottom});
    }
    return runs;
}

bool Make(StripTiles& t, Sheet& sheet) {
    if (!Decode(*sheet.stripTiles, sheet)) return false;
    std::vector<SlotKind> kinds;
    for (int k = 0; k < t.lastJ; ++k) kinds.push_back({0, k, t.step});
    for (int e = 1; e <= t.lastJ; ++e) kinds.push_back({e, t.lastJ, e == t.lastJ ? t.visible.w - t.lastJ * t.step : t.step});
    kinds.push_back({0, t.lastJ, t.step});
    kinds.push_back({-(kRunSlots - 1), t.lastJ, kRunSlots * t.step});
    // Every layer of every kind side by side in one block of pixels.
    const int h = t.visible.h + 2;
    struct Placed {
        size_t kind;
        int left, width;
        std::vector<std::pair<float, float>> rows;
    };
    std::vector<Placed> placed;
    std::vector<std::vector<Uint32>> images;
    int w = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const int width = static_cast<int>(std::ceil(kinds[i].length)) + 2;
        const std::vector<float> sums = Sum(*sheet.stripTiles, t, kinds[i], width, h);
        const std::vector<Uint8> beside = BesideUnsaturated(sums, width, h);
        for (int n = 0; n < kLayers; ++n) {
            std::vector<Uint32> layer = Layer(sums, beside, width, h, n);
            if (layer.empty() && n > 0) continue;
            if (layer.empty()) layer.assign(static_cast<size_t>(width) * h, 0);
            const auto rows = n == 0 ? std::vector<std::pair<float, float>>{{0.0f, float(t.visible.h)}}
                                     : ReadRows(layer, width, h);
            placed.push_back({i, w, width, rows});
            images.push_back(std::move(layer));
            w += width;
        }
    }
    std::vector<Uint32> block(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < placed.size(); ++i)
        for (int row = 0; row < h; ++row)
            std::copy_n(images[i].begin() + static_cast<size_t>(row) * placed[i].width, placed[i].width,
                        block.begin() + static_cast<size_t>(row) * w + placed[i].left);
    SDL_Point at;
    t.page = PlacePixels(block.data(), w, h, &at);
    if (!t.page) return false;
    const float side = float(PageSide(*t.page));
    std::vector<StripSlot> slots(kinds.size());
    for (const Placed& p : placed)
        for (const auto& [top, bottom] : p.rows)
            slots[p.kind].parts.push_back({SDL_FRect{(at.x + p.left + 1) / side, (at.y + 1 + top) / side,
                                                     float(kinds[p.kind].length) / side, (bottom - top) / side},
                                           top, bottom});
    t.start.assign(slots.begin(), slots.begin() + t.lastJ);
    t.end.assign(slots.begin() + t.lastJ, slots.begin() + 2 * t.lastJ);
    t.middle = slots[2 * t.lastJ];
    t.run = slots[2 * t.lastJ + 1];
    return true;
}

}  // namespace

const StripTiles* TilesFor(Sheet& sheet, const SDL_Rect& visible, double step, bool& mayMake) {
    if (!sheet.stripTiles) sheet.stripTiles = std::make_shared<StripTileSets>();
    std::vector<std::unique_ptr<StripTiles>>& sets = sheet.stripTiles->sets;
    for (const auto& t : sets)
        if (SDL_RectEquals(&t->visible, &visible) && t->step == step) return t->page ? t.get() : nullptr;
    if (!mayMake || sets.size() >= kMostSets || sheet.source.empty()) return nullptr;
    mayMake = false;
    auto t = std::make_unique<StripTiles>();
    t->visible = visible;
    t->step = step;
    t->lastJ = static_cast<int>(std::ceil(visible.w / step - 1e-9)) - 1;
    // A failed attempt stays, pageless, so that it is not tried every frame.
    if (!Make(*t, sheet)) t->page = nullptr;
    sets.push_back(std::move(t));
    return sets.back()->page ? sets.back().get() : nullptr;
}

}  // namespace plat::sdl

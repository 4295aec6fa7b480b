/*
 * Turns a finished canvas into a PNG on disk and a small preview in memory. Write makes the
 * folder, then SavePng converts the pixels to straight alpha, spreads colour into the empty ones
 * near ink and hands them to SDL_image. The preview is made only after the file is saved, so the
 * thumbnail list holds successes and the failure count the rest. Absorb joins the records of two
 * writers.
 */
#include "pictures/picture_writer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace assets::pictures {
namespace {

// Largest preview size; a picture is shrunk to fit both limits with its proportions kept.
constexpr int kThumbWidth = 232;
constexpr int kThumbHeight = 150;

// Premultiplied Cairo pixels to straight ARGB.
std::vector<uint32_t> Unpremultiply(const Canvas& canvas) {
    // Cairo may still hold pending drawing, so flush before reading the pixels directly.
    cairo_surface_flush(canvas.Surface());
    const auto* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    std::vector<uint32_t> out(static_cast<size_t>(canvas.Width()) * canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are stepped by the stride in bytes, which may be larger than the width times four.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.Width(); ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Empty pixels hold no colour to recover, and dividing by their alpha would be a
            // division by zero.
            if (a == 0) {
                out[y * canvas.Width() + x] = 0;
                continue;
            }
            uint32_t rgb = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t c = (p >> shift) & 0xffu;
                // Adding half of alpha rounds to nearest: channel 64 at alpha 128 becomes 128. The
                // cap stops a channel larger than its alpha from spilling into the next one.
                rgb |= std::min(255u, (c * 255 + a / 2) / a) << shift;
            }
            out[y * canvas.Width() + x] = (a << 24) | rgb;
        }
    }
    return out;
}

// Two passes give every empty pixel within two steps of ink a sensible colour.
void BleedColours(std::vector<uint32_t>& pixels, int w, int h) {
    std::vector<uint8_t> filled(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) filled[i] = (pixels[i] >> 24) != 0;
    for (int pass = 0; pass < 2; ++pass) {
        // New pixels are marked in a copy, so a pass reads only what was filled before it began.
        // Otherwise colour would run on along the scan direction within one pass.
        std::vector<uint8_t> next = filled;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (filled[i]) continue;
                uint32_t sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const size_t j = static_cast<size_t>(ny) * w + nx;
                        if (!filled[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += (pixels[j] >> (8 * c)) & 0xffu;
                        ++n;
                    }
                if (n == 0) continue;
                // The plain average of the filled neighbours, with alpha left at 0 so the pixel
                // stays invisible; reds of 200 and 101 give 150.
                pixels[i] = (sum[2] / n) << 16 | (sum[1] / n) << 8 | (sum[0] / n);
                next[i] = 1;
            }
        filled.swap(next);
    }
}

Canvas MakeThumbnail(const Canvas& canvas) {
    // The 1.0 keeps small pictures from being enlarged. An 800x600 canvas scales by 0.25 to
    // 200x150.
    const double scale = std::min({1.0, double(kThumbWidth) / canvas.Width(), double(kThumbHeight) / canvas.Height()});
    // A long thin picture could round down to zero pixels on one side, hence the minimum of 1.
    Canvas thumb(std::max(1, int(canvas.Width() * scale)), std::max(1, int(canvas.Height() * scale)));
    // Scale before setting the source, because Cairo fixes the source to the matrix in force at
    // that moment.
    cairo_scale(thumb.Cr(), scale, scale);
    cairo_set_source_surface(thumb.Cr(), canvas.Surface(), 0, 0);
    // The filter belongs to the pattern just created by setting the source, so it has to be set
    // after that.
    cairo_pattern_set_filter(cairo_get_source(thumb.Cr()), CAIRO_FILTER_BEST);
    cairo_paint(thumb.Cr());
    return thumb;
}

}  // namespace

bool SavePng(const Canvas& canvas, const std::filesystem::path& file) {
    std::vector<uint32_t> pixels = Unpremultiply(canvas);
    BleedColours(pixels, canvas.Width(), canvas.Height());
    // The surface borrows the vector's memory without copying it, so `pixels` must outlive it;
    // freeing the surface leaves the vector alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), canvas.Width(), canvas.Height(), 32,
                                                              canvas.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

void PictureWriter::Write(const Canvas& canvas, const std::string& relative) {
    const std::filesystem::path file = dataDir_ / relative;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // An existing folder is no error, which is why the error code is tested and not the return
    // value.
    if (error || !SavePng(canvas, file)) {
        std::fprintf(stderr, "pictures: cannot write %s: %s\n", file.string().c_str(),
                     error ? error.message().c_str() : IMG_GetError());
        // A failure is only counted, so the caller carries on with its next picture and asks
        // AllWritten at the end.
        ++failures_;
        return;
    }
    thumbnails_.push_back({relative + "  " + std::to_string(canvas.Width()) + "x" + std::to_string(canvas.Height()),
                           MakeThumbnail(canvas)});
}

void PictureWriter::Absorb(PictureWriter&& other) {
    for (Thumbnail& t : other.thumbnails_) thumbnails_.push_back(std::move(t));
    // Emptying the other record keeps its pictures and failures from being counted twice if it is
    // absorbed again.
    other.thumbnails_.clear();
    failures_ += other.failures_;
    other.failures_ = 0;
}

}  // namespace assets::pictures

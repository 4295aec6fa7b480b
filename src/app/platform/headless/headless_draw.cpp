// Drawing without a display: every call lands in the draw log.
#include <algorithm>

#include "app/platform/archive.h"
#include "app/platform/draw.h"
#include "app/platform/font.h"
#include "app/platform/image.h"
#include "app/platform/png_size.h"
#include "app/platform/sound.h"
#include "app/platform/text.h"
#include "headless_state.h"
#include "sound_log.h"

namespace plat {

namespace headless {

// Stamps the call with the blend mode, brightness and target in force now, overwriting what the
// caller put there, so later changes of state do not alter logged entries.
void Record(DrawCall call) {
    State& s = Headless();
    if (s.quiet) return;
    call.blendMode = s.blendMode;
    call.blendParam = s.blendParam;
    call.brightness = s.brightness;
    call.target = s.target;
    s.log.push_back(std::move(call));
}

const std::vector<DrawCall>& DrawLog() { return Headless().log; }
void ClearDrawLog() { Headless().log.clear(); }

std::vector<std::string> DrawnTexts() {
    std::vector<std::string> texts;
    for (const DrawCall& call : Headless().log)
        if (call.op == "text") texts.push_back(call.text);
    return texts;
}

// With firstHandle 6 and three pictures, handles 6 to 8 give slots 0 to 2, while 5 and 9 give
// null. The pointer leads into a vector: do not keep it across AddPicture, which may move the
// slots.
Picture* PictureSlot(int handle) {
    State& state = Headless();
    const long index = long{handle} - state.firstHandle;
    if (index < 0 || index >= static_cast<long>(state.pictures.size())) return nullptr;
    return &state.pictures[index];
}

std::string ImagePath(int handle) {
    const Picture* picture = PictureSlot(handle);
    return picture ? picture->path : std::string();
}

}  // namespace headless

using headless::DrawCall;
using headless::Headless;
using headless::Record;

namespace {

// Slots are only appended, not reused after a deletion, so an old handle cannot come to name a
// newer picture. The size is read after the push: the first picture with firstHandle 1 gets 1 + 1
// - 1 = 1.
int AddPicture(headless::Picture picture) {
    picture.live = true;
    auto& pictures = Headless().pictures;
    pictures.push_back(std::move(picture));
    return Headless().firstHandle + static_cast<int>(pictures.size()) - 1;
}

// Unlike PictureSlot, treats a deleted picture as unknown.
const headless::Picture* FindPicture(int handle) {
    const headless::Picture* picture = headless::PictureSlot(handle);
    return picture && picture->live ? picture : nullptr;
}

// Only the dimensions are taken from the file; no pixels are kept. It fails when the file cannot
// be read or its size cannot be found.
bool ReadPicture(const char* path, int* width, int* height) {
    std::vector<std::uint8_t> file;
    return ReadGameFile(path, file) && ReadPngSize(file, width, height);
}

void RecordSprite(const char* op, double x, double y, double cx, double cy, double scale,
                  double angle, int handle, double scaleY) {
    // Drawing with a deleted or unknown handle leaves no entry in the log.
    if (Headless().quiet || !FindPicture(handle)) return;
    DrawCall call;
    call.op = op;
    call.handle = handle;
    call.x = x;
    call.y = y;
    call.x2 = cx;
    call.y2 = cy;
    call.scale = scale;
    call.scaleY = scaleY;
    call.angle = angle;
    Record(std::move(call));
}

void RecordShape(const char* op, int x1, int y1, int x2, int y2, Color color, bool filled) {
    if (Headless().quiet) return;
    DrawCall call;
    call.op = op;
    call.x = x1;
    call.y = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.color = color;
    call.filled = filled;
    Record(std::move(call));
}

}  // namespace

Color GetColor(int r, int g, int b) {
    // Channels keep their low eight bits and are not clamped: 256 becomes 0. GetColor(255, 128, 0)
    // gives 0xFF8000.
    return (Color(r & 255) << 16) | (Color(g & 255) << 8) | Color(b & 255);
}

void SetDrawTarget(int handle) { Headless().target = handle; }

// Surfaces are numbered together with loaded pictures and fonts. The path stays empty, which is
// how ImagePath reports a surface.
int MakeSurface(int width, int height, bool) {
    headless::Picture picture;
    picture.surface = true;
    picture.width = width;
    picture.height = height;
    return AddPicture(std::move(picture));
}

// Clears and flips share the log with the drawing calls, so a test can see where a frame begins
// and ends.
void ClearScreen() { RecordShape("clear", 0, 0, 0, 0, 0, false); }
void Flip() { RecordShape("flip", 0, 0, 0, 0, 0, false); }
void SetBilinearFiltering(bool) {}
void SetClipArea(int, int, int, int) {}

void SetBlendMode(int mode, int param) {
    Headless().blendMode = mode;
    Headless().blendParam = std::clamp(param, 0, 255);
}

void SetBrightness(int r, int g, int b) { Headless().brightness = GetColor(r, g, b); }

void DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) {
    RecordShape("box", x1, y1, x2, y2, color, filled);
}

void DrawLine(int x1, int y1, int x2, int y2, Color color, int thickness) {
    RecordShape("line", x1, y1, x2, y2, color, false);
    // The thickness goes into the entry RecordShape has just added. The quiet check must stay: a
    // quiet run adds no entry, and back() on an empty log is undefined.
    if (!Headless().quiet) Headless().log.back().thickness = thickness;
}

void DrawCircle(int x, int y, int radius, Color color, bool filled) {
    // The second corner holds the rightmost point: centre (100, 50) with radius 20 logs x2 = 120
    // and y2 = 50, so the radius is x2 - x.
    RecordShape("circle", x, y, x + radius, y, color, filled);
}

void DrawTriangle(int x1, int y1, int x2, int y2, int, int, Color color, bool filled) {
    // Only the first two corners are logged; the third is dropped.
    RecordShape("triangle", x1, y1, x2, y2, color, filled);
}

int LoadImage(const char* path) {
    headless::Picture picture;
    if (!ReadPicture(path, &picture.width, &picture.height)) return -1;
    picture.path = path;
    return AddPicture(std::move(picture));
}

int LoadDividedImage(const char* path, int total, int columns, int rows, int cellW, int cellH,
                     int* handles) {
    int width = 0, height = 0;
    // The file is read only if the count fits the grid. With 4 columns and 2 rows of 32 x 32
    // cells, total may be up to 8 and the picture must be at least 128 x 64.
    const bool fits = total > 0 && total <= columns * rows && ReadPicture(path, &width, &height) &&
                      columns * cellW <= width && rows * cellH <= height;
    // On failure every entry is set to -1, so the caller is not left with unset handles. Each cell
    // becomes a picture of its own and is deleted on its own.
    for (int i = 0; i < total; ++i) {
        headless::Picture cell;
        cell.width = cellW;
        cell.height = cellH;
        handles[i] = fits ? AddPicture(cell) : -1;
    }
    return fits ? 0 : -1;
}

void DeleteHandle(int handle) {
    // Sounds and pictures share this call and are told apart by the handle's number.
    if (IsSoundHandle(handle)) return headless::DeleteSoundHandle(handle);
    // The slot stays and is only marked dead; erasing it would shift the handles of all later
    // pictures.
    if (headless::Picture* picture = headless::PictureSlot(handle)) picture->live = false;
}

bool GetImageSize(int handle, int* width, int* height) {
    const headless::Picture* picture = FindPicture(handle);
    // The outputs are left untouched on failure.
    if (!picture) return false;
    *width = picture->width;
    *height = picture->height;
    return true;
}

void DrawImage(int x, int y, int handle, bool) { RecordSprite("image", x, y, 0, 0, 1, 0, handle, 1); }

void DrawRotated(double x, double y, double scale, double angle, int handle, bool, bool) {
    RecordSprite("rotated", x, y, 0, 0, scale, angle, handle, scale);
}

void DrawRotatedAbout(double x, double y, double cx, double cy, double scale, double angle,
                      int handle, bool, bool) {
    // The offset of the centre is logged in x2 and y2, and the one scale serves both directions.
    RecordSprite("rotated", x, y, cx, cy, scale, angle, handle, scale);
}

void DrawRotatedXY(double x, double y, double cx, double cy, double scaleX, double scaleY, double angle,
                   int handle, bool, bool) {
    RecordSprite("rotated", x, y, cx, cy, scaleX, angle, handle, scaleY);
}

// Fonts: a font handle is a picture entry whose width is the size.
int CreateFont(const char*, int size, int, bool) {
    headless::Picture font;
    font.width = size;
    font.height = size;
    return AddPicture(font);
}

bool AddFontFile(const char*) { return true; }
// Fonts are entries in the picture list, so they are deleted the same way.
void DeleteFont(int handle) { DeleteHandle(handle); }

// The font handle is logged without a check, so text drawn with a deleted font still appears,
// unlike a picture.
void DrawText(int x, int y, const char* cp932, Color color, int font) {
    if (Headless().quiet) return;
    DrawCall call;
    call.op = "text";
    call.handle = font;
    call.x = x;
    call.y = y;
    call.color = color;
    call.text = text::ToUtf8(cp932);
    Record(std::move(call));
}

// Half the size per byte: a full-width character is as wide as the size.
int GetTextWidth(const char*, int length, int font) {
    const headless::Picture* picture = FindPicture(font);
    // Multiplies before halving to lose less to rounding: 3 bytes at size 15 give 45 / 2 = 22, not
    // 21. An unknown font gives 0.
    return picture ? length * picture->width / 2 : 0;
}

}  // namespace plat

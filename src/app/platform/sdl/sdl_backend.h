#pragma once
// State shared by the SDL backend's files. Nothing outside sdl/ includes this.
#include <SDL.h>

#include <span>
#include <vector>

#include "app/platform/draw.h"

namespace plat::sdl {

// The logical screen every drawing call is measured in.
constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

struct Backend {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // False on renderers without custom blend modes (software): pictures then
    // keep straight alpha and subtract / inverted destination fall back.
    bool premultiplied = false;
    // The flip waits for the display's retrace, which paces the frames.
    bool retrace = false;
    // glFlush on OpenGL renderers: hands what has been sent so far to the
    // driver, so that a software rasterizer's threads start on it while the
    // rest of the frame is still being sent.
    void (*sendEarly)() = nullptr;

    int target = kBackBuffer;
    int blendMode = kBlendNone;
    int blendParam = 255;
    Uint8 brightness[3] = {255, 255, 255};
    bool bilinear = false;
    SDL_Rect clip{0, 0, kScreenW, kScreenH};
};

Backend& State();

// Keeps SDL from settling on its invisible offscreen or dummy video drivers
// when there is no display; SDL_VIDEODRIVER still overrides.
void UseRealDisplaysOnly();
// The render drivers to try, best first: each must take every blend mode the
// game uses, but the last, which is the last resort.
std::span<const char* const> RenderDrivers();

// Chooses the driver, sets the logical size and finds out which blend modes
// work; false (with one log line) when no renderer can be made.
bool CreateRenderer();
// For tests and benchmarks that compare drivers: Init makes a renderer of
// this driver or none; null or empty goes back to the list.
void UseOnlyRenderDriver(const char* name);
// The refresh rate the window's display reports, 0 when unknown.
int DisplayRefreshHz();
// Presents on the retrace where the display runs at 59-61 Hz and the
// renderer can wait for it; elsewhere the game's timer paces. Logs which.
void ChoosePacing(int refreshHz);
// True when the renderer takes every custom blend mode the game uses.
bool SupportsCustomBlend(SDL_Renderer* renderer);
// Every blend mode drawing may ask this renderer for.
std::vector<SDL_BlendMode> BlendModesInUse();
// Draws once with every state the game draws with, on the screen and on a
// surface, then clears the screen: a driver that compiles its shaders on
// first use (Mesa's software rasterizer) does so now, not amid play.
void WarmUpRenderer();
// The blend mode and vertex colour the current blend state, brightness and
// `rgb` (0x00RRGGBB) give. Pictures pass white; `transparent` = use their alpha.
struct Ink {
    SDL_BlendMode blend;
    SDL_Color color;
};
Ink CurrentInk(Color rgb, bool transparent);
// Alpha blending as this renderer's textures and vertex colours expect it.
SDL_BlendMode AlphaBlend();
// Whether a draw in `blend` only adds to the screen, on a renderer with
// premultiplied pictures.
bool Adds(SDL_BlendMode blend);
// Blend mode and filtering on a texture about to be drawn.
void PrepareTexture(SDL_Texture* texture, SDL_BlendMode blend, bool bilinear);
// Turns straight ARGB8888 pixels into what textures hold on this renderer.
void PrepareAlpha(SDL_Surface* argb);

// Triangles gathered for one drawing call. The buffers keep their capacity,
// so drawing allocates nothing once they have grown.
class Mesh {
public:
    void Clear();
    bool Empty() const { return vertices_.empty(); }
    void AddTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color);
    void AddTriangle(const SDL_Vertex (&corners)[3]);
    // Corners in order around the quad; `uv` maps the first corner to (x, y)
    // and the third to (x + w, y + h) in texture coordinates.
    void AddQuad(const SDL_FPoint (&corners)[4], SDL_Color color, SDL_FRect uv = {});
    // Joins the frame after everything drawn before it. Untextured meshes use
    // the blend mode as the renderer's draw mode.
    void Draw(SDL_Texture* texture, SDL_BlendMode blend) const;

    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

struct CellShape;

// One picture as the frame keeps it until it goes to the renderer.
struct SpriteDraw {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_FPoint corners[4]{};  // of the picture's visible part, in order around it
    SDL_FRect uv{};           // texture coordinates of corners 0 and 2
    SDL_Color color{};
    const CellShape* shape = nullptr;  // what the cell shows, for the levers below
};

// Everything drawn onto one target waits in the frame, in order, until
// something else needs the renderer (another target, clearing, presenting,
// changing or destroying a texture); then it goes out with as few calls as
// the levers allow, in the same order where order matters.
void QueueSprite(const SpriteDraw& sprite);
void QueueMesh(const Mesh& mesh, SDL_Texture* texture, SDL_BlendMode blend);
void FlushDrawing();
// Flushes when anything waiting draws from `texture`.
void FlushDrawingFrom(SDL_Texture* texture);
// Forgets which clip area the renderer holds (a new target has its own).
void ForgetAppliedClip();

// How the frame draws the same picture with less work; all on in the game.
// The look test and the benchmarks switch them off to compare. Set before
// Init: pictures are placed when they are loaded.
struct DrawLevers {
    bool atlas = true;          // small pictures share a few large textures
    bool skipInvisible = true;  // draws that change no pixel are dropped
    bool cull = true;           // so are those outside the clip area or under later opaque ones
    bool beams = true;          // rows of overlapping additive pieces become strips
    bool handOver = true;       // a frame goes to a software rasterizer in parts as it is sent
};
DrawLevers& Levers();

// Releases every picture, surface and font (End, before the renderer goes).
void ReleasePictures();
void ReleaseFonts();

// Audio device, opened by Init and closed by End; false (with one log line) when there is none.
bool OpenAudio();
void CloseAudio();
void DeleteSoundHandle(int handle);

// Puts the game's icon (101) on the window.
void ShowGameIcon(SDL_Window* window);

// Every event ProcessMessages takes from SDL passes here (pad hot-plug, Alt+Enter).
void HandleInputEvent(const SDL_Event& event);
// The keys as the game reads them, in DirectInput numbering: the Enter of an
// Alt+Enter is left out until it is released.
void TranslateGameKeys(const Uint8* sdlKeys, int sdlKeyCount, std::uint8_t keys[256]);

// F12 pressed: the next flip saves its frame in Screenshots/ (with a log line).
void NoteScreenshotKey(const SDL_Event& event);
void SaveRequestedScreenshot();

}  // namespace plat::sdl

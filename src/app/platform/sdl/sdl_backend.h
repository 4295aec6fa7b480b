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
// The refresh rate the window's display reports, 0 when unknown.
int DisplayRefreshHz();
// Presents on the retrace where the display runs at 59-61 Hz and the
// renderer can wait for it; elsewhere the game's timer paces. Logs which.
void ChoosePacing(int refreshHz);
// True when the renderer takes every custom blend mode the game uses.
bool SupportsCustomBlend(SDL_Renderer* renderer);
// The blend mode and vertex colour the current blend state, brightness and
// `rgb` (0x00RRGGBB) give. Pictures pass white; `transparent` = use their alpha.
struct Ink {
    SDL_BlendMode blend;
    SDL_Color color;
};
Ink CurrentInk(Color rgb, bool transparent);
// Alpha blending as this renderer's textures and vertex colours expect it.
SDL_BlendMode AlphaBlend();
// Blend mode and filtering on a texture about to be drawn.
void PrepareTexture(SDL_Texture* texture, SDL_BlendMode blend, bool bilinear);
// Turns straight ARGB8888 pixels into what textures hold on this renderer.
void PrepareAlpha(SDL_Surface* argb);
// Applies the stored clip area to the current target.
void ApplyClip();

// Triangles gathered for one SDL_RenderGeometry call. The buffers keep their
// capacity, so drawing allocates nothing once they have grown.
class Mesh {
public:
    void Clear();
    bool Empty() const { return vertices_.empty(); }
    void AddTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color color);
    void AddTriangle(const SDL_Vertex (&corners)[3]);
    // Corners in order around the quad; `uv` maps the first corner to (x, y)
    // and the third to (x + w, y + h) in texture coordinates.
    void AddQuad(const SDL_FPoint (&corners)[4], SDL_Color color, SDL_FRect uv = {});
    // Untextured meshes use the blend mode as the renderer's draw mode. The
    // queued sprites go first, so everything keeps its order.
    void Draw(SDL_Texture* texture, SDL_BlendMode blend) const;
    // Straight to the renderer with the given filtering.
    void Submit(SDL_Texture* texture, SDL_BlendMode blend, bool bilinear) const;

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Pictures drawn one after another from one sheet with one blend mode and
// filtering are gathered and go to the renderer as one batch. Whatever else
// touches the renderer (other drawing, targets, clipping, clearing,
// presenting, changing or destroying a texture) flushes the batch first.
void QueueSprite(SDL_Texture* texture, SDL_BlendMode blend, const SDL_FPoint (&corners)[4], SDL_Color color,
                 SDL_FRect uv);
void FlushSprites();
// Flushes when the batch draws from `texture`.
void FlushSpritesFrom(SDL_Texture* texture);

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

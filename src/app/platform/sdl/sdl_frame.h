#pragma once
// The drawing calls waiting in the frame, shared by the passes that work on
// them before they go to the renderer.
#include <vector>

#include "sdl_backend.h"

namespace plat::sdl {

// One drawing call: a picture's quad, or a mesh's triangles.
struct PendingDraw {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    bool bilinear = false;
    bool wholeScreen = true;  // no clip area; else `clip`
    SDL_Rect clip{};
    bool hidden = false;  // a pass found that it changes nothing on the screen
    SDL_Rect hole{};      // pixels of an upright quad that later draws paint over: left out
    // A picture (shape set) or a mesh.
    const CellShape* shape = nullptr;
    SDL_FPoint corners[4]{};
    SDL_FRect uv{};
    SDL_Color color{};
    int firstVertex = 0, vertexCount = 0;  // a mesh's part of the frame's mesh buffers
    int firstIndex = 0, indexCount = 0;

    bool IsPicture() const { return vertexCount == 0; }
};

struct Frame {
    std::vector<PendingDraw> draws;
    std::vector<SDL_Vertex> meshVertices;
    std::vector<int> meshIndices;  // relative to the mesh's first vertex
};

// Hides the draws that change no pixel of the finished back buffer.
void HideCovered(Frame& frame);

}  // namespace plat::sdl

#pragma once
// SDL_RenderGeometry is wrapped at link time: every submission is counted,
// with the pixels its triangles cover inside the renderer's clip area. On a
// renderer without a GPU the covered pixels are what a frame costs.
struct GeometryCount {
    long long submissions = 0;
    long long triangles = 0;
    double pixels = 0;
};

extern GeometryCount geometryCount;

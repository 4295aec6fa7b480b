#pragma once
// Heaps standing on the ground: a ragged base ring, optionally a smaller
// raised shoulder ring, and a top point. Tree crowns and cloud puffs are both
// heaps, scattered over one wrap tile and repeated. The stage only looks down
// on them, so a heap has no floor.
#include <cstdint>
#include <vector>

#include "models/mesh_builder.h"

namespace assets::mqo {

struct MoundShape {
    double radiusX, radiusZ, height;
    int sides;
    bool shoulder;  // rounder, at three times the faces
};

// `seed` fixes the ragged outline, so equal seeds give equal heaps wherever they stand.
void AddMound(MeshBuilder& mesh, Vec3 base, const MoundShape& shape, int material, uint64_t seed);

struct PlacedMound {
    Vec3 base;
    MoundShape shape;
    int material;
    uint64_t seed;
};

struct ScatterStyle {
    uint64_t seed;
    int count;
    double x0, width, depth;        // bases lie in [x0, x0 + width) × [0, depth), which repeats
    MoundShape smallest, largest;   // sizes vary between these; sides and shoulder from `smallest`
    double lowest, highest;         // base heights
    std::vector<double> materialWeights;
    int clumps;                     // 0: spread evenly; otherwise gathered round this many centres
    double clumpRadius;
    double spacing;                 // bases keep this share of their radii apart
};

std::vector<PlacedMound> Scatter(const ScatterStyle& style);

}  // namespace assets::mqo

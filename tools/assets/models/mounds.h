#pragma once
// Heaps standing on the ground: a ragged base ring, optionally a smaller
// raised shoulder ring, and a top point. Tree crowns and cloud puffs are both
// heaps, scattered over one wrap tile and repeated. The stage only looks down
// on them, so a heap has no floor.
#include <cstdint>
#include <vector>

#include "models/mesh_builder.h"
#include "models/seen_area.h"

namespace assets::mqo {

struct MoundShape {
    double radiusX, radiusZ, height;
    int sides;
    bool shoulder;  // rounder, at three times the faces
};

// The top of a heap in one material and its shoulder band, when it has one,
// in another: a lit cap over shaded sides whatever the light does.
struct Paint {
    int cap, side;
    double weight;  // how often Scatter picks it
};

// `seed` fixes the ragged outline, so equal seeds give equal heaps wherever they stand.
void AddMound(MeshBuilder& mesh, Vec3 base, const MoundShape& shape, Paint paint, uint64_t seed);

struct PlacedMound {
    Vec3 base;
    MoundShape shape;
    Paint paint;
    uint64_t seed;
};

struct ScatterStyle {
    uint64_t seed;
    int count;
    double x0, width, depth;        // bases lie in [x0, x0 + width) × [0, depth), which repeats
    MoundShape smallest, largest;   // sizes vary between these; sides and shoulder from `smallest`
    double lowest, highest;         // base heights
    std::vector<Paint> paints;
    int clumps;                     // 0: spread evenly; otherwise gathered round this many centres
    double clumpRadius;
    double spacing;                 // bases keep this share of their radii apart
};

std::vector<PlacedMound> Scatter(const ScatterStyle& style);

// Repeats one wrap tile of heaps (bases in [0, kWrapLength) on x and z) over
// every tile of `area`, keeping the heaps that stand inside it.
void AddTiledMounds(MeshBuilder& mesh, const std::vector<PlacedMound>& tile, const SeenArea& area);

}  // namespace assets::mqo

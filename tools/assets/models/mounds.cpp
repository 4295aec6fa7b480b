/*
 * Scatters random heaps over a repeating tile and turns them into faces. Scatter picks each heap's
 * place, size, paint and seed; AddTiledMounds repeats that list over the tiles an area touches,
 * and AddMound builds each copy. A copy reuses its heap's seed, so it has the same outline in
 * every tile. The random draws form one sequence, so adding, removing or reordering one changes
 * what follows it.
 */
#include "models/mounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "split_mix.h"

namespace assets::mqo {

void AddMound(MeshBuilder& mesh, Vec3 base, const MoundShape& shape, Paint paint, uint64_t seed) {
    SplitMix64 random(seed);
    const int top = mesh.Vertex(base + Vec3{0, shape.height, 0});
    const double turn = random.Between(0, 1);
    std::vector<int> shoulder, rim;
    for (int s = 0; s < shape.sides; ++s) {
        // The jitter is at most 0.2 of a step either way, so neighbours stay at least 0.6 of a
        // step apart and never swap places. With 5 sides a step is 72 degrees and the smallest gap
        // 43.2.
        const double angle = 2.0 * std::numbers::pi * (s + turn + random.Between(-0.2, 0.2)) / shape.sides;
        const double swell = random.Between(0.8, 1.2);
        const double x = std::cos(angle) * shape.radiusX * swell, z = std::sin(angle) * shape.radiusZ * swell;
        if (shape.shoulder) {
            shoulder.push_back(mesh.Vertex(base + Vec3{0.65 * x, shape.height * random.Between(0.72, 0.85), 0.65 * z}));
        }
        rim.push_back(mesh.Vertex(base + Vec3{x, 0, z}));
    }
    // Every face looks away from a point below the heap, that is up and out.
    const Vec3 heart = base - Vec3{0, shape.height, 0};
    // With a shoulder, the cap ends there and a band of quads runs down to the rim; without one,
    // the cap's triangles reach the rim and form a plain cone.
    const std::vector<int>& inner = shape.shoulder ? shoulder : rim;
    for (int s = 0; s < shape.sides; ++s) {
        const int next = (s + 1) % shape.sides;
        mesh.Face({top, inner[s], inner[next]}, paint.cap, mesh.At(inner[s]) - heart);
        if (shape.shoulder) mesh.Face({shoulder[s], rim[s], rim[next], shoulder[next]}, paint.side, mesh.At(rim[s]) - heart);
    }
}

namespace {

// Distance across the repeating tile, so heaps near opposite edges keep apart too.
double WrappedDistance(double ax, double az, double bx, double bz, const ScatterStyle& style) {
    // Both points must be measured from the tile's own corner. In a tile 100 wide, x = 5 and x =
    // 95 are 90 apart directly but 10 across the edge.
    double dx = std::abs(ax - bx), dz = std::abs(az - bz);
    dx = std::min(dx, style.width - dx);
    dz = std::min(dz, style.depth - dz);
    return std::hypot(dx, dz);
}

// Draws a paint in proportion to its weight. With weights 2 and 1, a pick of 2.4 passes the first,
// leaving 0.4, and lands on the second. The last paint is returned untested, so the list must not
// be empty.
Paint PickPaint(SplitMix64& random, const std::vector<Paint>& paints) {
    double total = 0;
    for (const Paint& p : paints) total += p.weight;
    double pick = random.Between(0, total);
    for (size_t i = 0; i + 1 < paints.size(); ++i) {
        if (pick < paints[i].weight) return paints[i];
        pick -= paints[i].weight;
    }
    return paints.back();
}

}  // namespace

std::vector<PlacedMound> Scatter(const ScatterStyle& style) {
    SplitMix64 random(style.seed);
    std::vector<std::pair<double, double>> centres;
    for (int c = 0; c < style.clumps; ++c) centres.push_back({random.Between(0, style.width), random.Between(0, style.depth)});
    std::vector<PlacedMound> mounds;
    constexpr int kTries = 30;
    for (int i = 0; i < style.count; ++i) {
        // One draw sets both radii and the height, so a heap that is wide for its style is also
        // tall.
        const double size = random.Between(0, 1);
        auto blend = [size](double a, double b) { return a + (b - a) * size; };
        const MoundShape shape{blend(style.smallest.radiusX, style.largest.radiusX),
                               blend(style.smallest.radiusZ, style.largest.radiusZ),
                               blend(style.smallest.height, style.largest.height), style.smallest.sides,
                               style.smallest.shoulder};
        for (int attempt = 0; attempt < kTries; ++attempt) {
            double x = random.Between(0, style.width), z = random.Between(0, style.depth);
            if (!centres.empty()) {
                // Heaps take the clumps in turn: 10 heaps and 2 clumps give each clump five tries
                // at a heap.
                const auto [cx, cz] = centres[i % centres.size()];
                const double angle = random.Between(0, 2.0 * std::numbers::pi);
                // The square root spreads heaps evenly over the disc; a plain draw would bunch
                // them at its centre.
                const double reach = style.clumpRadius * std::sqrt(random.Between(0, 1));
                // Adding the width first keeps fmod from returning a negative position, as long as
                // clumpRadius does not exceed the tile's size.
                x = std::fmod(cx + reach * std::cos(angle) + style.width, style.width);
                z = std::fmod(cz + reach * std::sin(angle) + style.depth, style.depth);
            }
            bool crowded = false;
            for (const PlacedMound& m : mounds) {
                // A spacing of 1 keeps the x radii from overlapping, and 0 turns the test off.
                // Radii 16 and 20 at 0.55 must be 19.8 apart.
                const double apart = style.spacing * (shape.radiusX + m.shape.radiusX);
                crowded = crowded || WrappedDistance(x, z, m.base.x - style.x0, m.base.z, style) < apart;
            }
            if (crowded && attempt + 1 < kTries) continue;
            // The heap is dropped after its last try, so the result can hold fewer than `count`.
            if (crowded) break;  // the tile is full
            mounds.push_back({.base = {style.x0 + x, random.Between(style.lowest, style.highest), z},
                              .shape = shape,
                              .paint = PickPaint(random, style.paints),
                              .seed = random.Next()});
            break;
        }
    }
    return mounds;
}

void AddTiledMounds(MeshBuilder& mesh, const std::vector<PlacedMound>& tile, const SeenArea& area) {
    // Rounding outward covers tiles that are only partly in the area; the last index is exclusive.
    // Contains then tests a heap's base point alone, so a heap is added whole or not at all.
    const int firstX = static_cast<int>(std::floor((area.centreX - area.halfX) / kWrapLength));
    const int lastX = static_cast<int>(std::ceil((area.centreX + area.halfX) / kWrapLength));
    const int firstZ = static_cast<int>(std::floor((area.centreZ - area.halfZ) / kWrapLength));
    const int lastZ = static_cast<int>(std::ceil((area.centreZ + area.halfZ) / kWrapLength));
    for (int j = firstZ; j < lastZ; ++j) {
        for (int i = firstX; i < lastX; ++i) {
            for (const PlacedMound& p : tile) {
                const Vec3 base = p.base + Vec3{i * kWrapLength, 0, j * kWrapLength};
                if (area.Contains(base.x, base.z)) AddMound(mesh, base, p.shape, p.paint, p.seed);
            }
        }
    }
}

}  // namespace assets::mqo

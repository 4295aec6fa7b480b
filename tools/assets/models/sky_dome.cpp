// doom: a spring night sky around the whole stage, seen from inside: deep
// indigo overhead, a cherry-pink glow on the horizon, and a dark floor of
// forest moss that shows between the tree crowns.
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "models/mesh_builder.h"
#include "models/scenery_models.h"

namespace assets::mqo {
namespace {

// Larger than the farthest the stage's camera goes from the origin (about
// 630 units, rising over the forest), so the camera never leaves the sky.
constexpr double kRadius = 720.0;
// Below the forest (placed 30 or 50 below the origin) and below the cloud
// tunnels' lowest wall, so neither ever dips under it.
constexpr double kFloorY = -90.0;
constexpr int kSegments = 12;

// From the zenith down to the horizon glow; the floor comes after them.
constexpr Colour kSky[] = {{0.08, 0.07, 0.24, 1}, {0.13, 0.10, 0.32, 1}, {0.22, 0.15, 0.42, 1}, {0.36, 0.22, 0.52, 1},
                           {0.58, 0.36, 0.62, 1}, {0.86, 0.56, 0.70, 1}, {0.98, 0.74, 0.80, 1}};
constexpr int kFloor = static_cast<int>(std::size(kSky));

struct Ring {
    double radius, y;
    int material;  // of the band from the previous ring down to this one
};

Ring AtLatitude(double degrees, int material) {
    const double lat = degrees * std::numbers::pi / 180.0;
    return {kRadius * std::cos(lat), kRadius * std::sin(lat), material};
}

std::vector<Ring> Rings() {
    const double rim = std::sqrt(kRadius * kRadius - kFloorY * kFloorY);
    return {{0, kRadius, 0},        AtLatitude(72, 0),      AtLatitude(54, 1),      AtLatitude(38, 2),
            AtLatitude(24, 3),      AtLatitude(12, 4),      AtLatitude(4, 5),       {rim, kFloorY, 6},
            {470, kFloorY, kFloor}, {280, kFloorY, kFloor}, {130, kFloorY, kFloor}, {0, kFloorY, kFloor}};
}

}  // namespace

Model BuildSkyDome() {
    Model model;
    for (size_t i = 0; i < std::size(kSky); ++i) {
        // The sky glows by itself; the stage's point light only adds a touch.
        model.materials.push_back(
            {.name = "sky" + std::to_string(i), .colour = kSky[i], .diffuse = 0.25, .ambient = 0.30, .emissive = 0.85});
    }
    model.materials.push_back({.name = "moss", .colour = {0.16, 0.30, 0.18, 1}, .diffuse = 0.8, .ambient = 0.5, .emissive = 0.2});

    Object& sky = model.objects.emplace_back(Object{.name = "sky", .smooth = true, .facetDegrees = 59.5});
    MeshBuilder mesh(sky);
    auto ringVertices = [&](const Ring& ring) {
        if (ring.radius == 0) return std::vector<int>(kSegments, mesh.Vertex({0, ring.y, 0}));
        std::vector<int> vertices;
        for (int s = 0; s < kSegments; ++s) {
            const double angle = 2.0 * std::numbers::pi * s / kSegments;
            vertices.push_back(mesh.Vertex({ring.radius * std::sin(angle), ring.y, ring.radius * std::cos(angle)}));
        }
        return vertices;
    };
    const std::vector<Ring> rings = Rings();
    std::vector<int> upper = ringVertices(rings.front());
    for (size_t r = 1; r < rings.size(); ++r) {
        const std::vector<int> lower = ringVertices(rings[r]);
        const int material = rings[r].material;
        for (int s = 0; s < kSegments; ++s) {
            const int next = (s + 1) % kSegments;
            // The sky is seen from the centre, the floor from above.
            const Vec3 front = material == kFloor ? Vec3{0, 1, 0} : (mesh.At(upper[s]) + mesh.At(lower[next])) * -1.0;
            if (upper[s] == upper[next]) {
                mesh.Face({upper[s], lower[s], lower[next]}, material, front);
            } else if (lower[s] == lower[next]) {
                mesh.Face({upper[s], upper[next], lower[s]}, material, front);
            } else {
                mesh.Face({upper[s], upper[next], lower[next], lower[s]}, material, front);
            }
        }
        upper = lower;
    }
    return model;
}

}  // namespace assets::mqo

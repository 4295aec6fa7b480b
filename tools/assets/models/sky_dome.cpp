// doom: a spring night sky around the whole stage, seen from inside. Deep
// indigo overhead, a cherry-pink glow on the horizon, dusk haze below it.
#include <cmath>
#include <numbers>

#include "models/mesh_builder.h"
#include "models/scenery_models.h"

namespace assets::mqo {
namespace {

// Larger than the farthest the stage's camera goes from the origin (about
// 630 units, rising over the forest), so the camera never leaves the sky.
constexpr double kRadius = 720.0;
constexpr int kSegments = 16;

struct Band {
    double lowerLatitude;  // degrees; the band runs up to the previous band's
    Colour colour;
};

// From the zenith down; the last band closes at the nadir.
constexpr Band kBands[] = {
    {72, {0.08, 0.07, 0.24, 1}}, {54, {0.13, 0.10, 0.32, 1}}, {38, {0.22, 0.15, 0.42, 1}},
    {24, {0.36, 0.22, 0.52, 1}}, {12, {0.58, 0.36, 0.62, 1}}, {4, {0.86, 0.56, 0.70, 1}},
    {-6, {0.98, 0.74, 0.80, 1}}, {-35, {0.40, 0.26, 0.42, 1}}, {-90, {0.10, 0.08, 0.20, 1}},
};

Vec3 OnSphere(double latitudeDegrees, int segment) {
    const double lat = latitudeDegrees * std::numbers::pi / 180.0;
    const double lon = 2.0 * std::numbers::pi * segment / kSegments;
    return {kRadius * std::cos(lat) * std::sin(lon), kRadius * std::sin(lat), kRadius * std::cos(lat) * std::cos(lon)};
}

// One ring of vertices at a latitude; a pole is a single vertex.
std::vector<int> Ring(MeshBuilder& mesh, double latitude) {
    if (std::abs(latitude) >= 90.0) return std::vector<int>(kSegments, mesh.Vertex({0, std::copysign(kRadius, latitude), 0}));
    std::vector<int> ring;
    for (int s = 0; s < kSegments; ++s) ring.push_back(mesh.Vertex(OnSphere(latitude, s)));
    return ring;
}

}  // namespace

Model BuildSkyDome() {
    Model model;
    for (size_t i = 0; i < std::size(kBands); ++i) {
        // The sky glows by itself; the stage's point light only adds a touch.
        model.materials.push_back({.name = "sky" + std::to_string(i), .colour = kBands[i].colour,
                                   .diffuse = 0.25, .ambient = 0.30, .emissive = 0.85});
    }
    Object& sky = model.objects.emplace_back(Object{.name = "sky", .smooth = true, .facetDegrees = 59.5});
    MeshBuilder mesh(sky);
    std::vector<int> upper = Ring(mesh, 90.0);
    for (size_t b = 0; b < std::size(kBands); ++b) {
        const std::vector<int> lower = Ring(mesh, kBands[b].lowerLatitude);
        for (int s = 0; s < kSegments; ++s) {
            const int next = (s + 1) % kSegments;
            const Vec3 inward = (mesh.At(upper[s]) + mesh.At(lower[next])) * -1.0;
            if (upper[s] == upper[next]) {
                mesh.Face({upper[s], lower[s], lower[next]}, static_cast<int>(b), inward);
            } else if (lower[s] == lower[next]) {
                mesh.Face({upper[s], upper[next], lower[s]}, static_cast<int>(b), inward);
            } else {
                mesh.Face({upper[s], upper[next], lower[next], lower[s]}, static_cast<int>(b), inward);
            }
        }
        upper = lower;
    }
    return model;
}

}  // namespace assets::mqo

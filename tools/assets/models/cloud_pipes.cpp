// cloud_Pipe, cloud_Pipe2 and cloud_Pipe3: tunnels of cloud around the z axis
// that the camera flies through. The stage scrolls them toward -z and wraps
// them every 250 units, so every shape here repeats after that length.
#include <cmath>
#include <numbers>
#include <utility>

#include "models/mesh_builder.h"
#include "split_mix.h"
#include "models/scenery_models.h"

namespace assets::mqo {
namespace {

constexpr double kWrap = 250.0;
// From a little behind the camera's closest approach to where the fog has
// swallowed everything, for every scroll position.
constexpr double kNearZ = -375.0, kFarZ = 750.0;
constexpr double kTau = 2.0 * std::numbers::pi;

struct TunnelStyle {
    uint64_t seed;
    double radius, lump;  // the wall swells in and out by up to `lump`
    int sides;
    int ringsPerWrap;
    int twist;            // sides the pattern turns by per wrap length
    double openShare;     // how much of the roof is left open to the sky
    std::vector<Material> materials;
};

Vec3 Inward(Vec3 p) { return {-p.x, -p.y, 0}; }

Model BuildTunnel(const TunnelStyle& style) {
    Model model;
    model.materials = style.materials;
    Object& wall = model.objects.emplace_back(Object{.name = "tunnel", .smooth = true, .facetDegrees = 80.0});
    MeshBuilder mesh(wall);
    // One wrap length of swellings and colours; ring k beyond it reads them turned by `twist` sides per wrap.
    SplitMix64 random(style.seed);
    std::vector<std::vector<double>> swell(style.ringsPerWrap, std::vector<double>(style.sides));
    std::vector<std::vector<int>> colour(style.ringsPerWrap, std::vector<int>(style.sides));
    std::vector<std::vector<bool>> open(style.ringsPerWrap, std::vector<bool>(style.sides));
    for (int k = 0; k < style.ringsPerWrap; ++k) {
        for (int s = 0; s < style.sides; ++s) {
            swell[k][s] = random.Between(-style.lump, style.lump);
            colour[k][s] = static_cast<int>(random.Between(0, style.materials.size()));
            open[k][s] = random.Between(0, 1) < style.openShare;
        }
    }
    const double spacing = kWrap / style.ringsPerWrap;
    const double turnPerRing = kTau / style.sides * style.twist / style.ringsPerWrap;
    const int firstRing = static_cast<int>(std::floor(kNearZ / spacing));
    const int lastRing = static_cast<int>(std::ceil(kFarZ / spacing));
    auto pattern = [&](int k, int s) {
        const int wraps = static_cast<int>(std::floor(static_cast<double>(k) / style.ringsPerWrap));
        const int row = k - wraps * style.ringsPerWrap;
        const int column = (((s + style.twist * wraps) % style.sides) + style.sides) % style.sides;
        return std::pair{row, column};
    };
    std::vector<std::vector<int>> rings;
    for (int k = firstRing; k <= lastRing; ++k) {
        std::vector<int>& ring = rings.emplace_back();
        for (int s = 0; s < style.sides; ++s) {
            const auto [row, column] = pattern(k, s);
            const double angle = kTau * s / style.sides + turnPerRing * k;
            const double r = style.radius + swell[row][column];
            ring.push_back(mesh.Vertex({r * std::cos(angle), r * std::sin(angle), k * spacing}));
        }
    }
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        for (int s = 0; s < style.sides; ++s) {
            const int next = (s + 1) % style.sides;
            const auto [row, column] = pattern(firstRing + static_cast<int>(k), s);
            const Vec3 across = mesh.At(rings[k][s]) + mesh.At(rings[k + 1][next]);
            if (open[row][column] && across.y > 0) continue;
            mesh.Face({rings[k][s], rings[k][next], rings[k + 1][next], rings[k + 1][s]}, colour[row][column],
                      Inward(across));
        }
    }
    return model;
}

Material CloudWall(std::string name, double r, double g, double b, double a) {
    return {.name = std::move(name), .colour = {r, g, b, a}, .diffuse = 0.6, .ambient = 0.4, .emissive = 0.45};
}

}  // namespace

Model BuildCloudTunnel() {
    return BuildTunnel({.seed = 0x70697065,
                        .radius = 70,
                        .lump = 12,
                        .sides = 10,
                        .ringsPerWrap = 4,
                        .twist = 0,
                        .openShare = 0.35,
                        .materials = {CloudWall("cloud_white", 0.96, 0.96, 1.00, 1), CloudWall("cloud_blush", 1.00, 0.86, 0.92, 1),
                                      CloudWall("cloud_lilac", 0.82, 0.80, 0.96, 1), CloudWall("cloud_shade", 0.62, 0.62, 0.80, 1)}});
}

Model BuildBlossomTunnel() {
    return BuildTunnel({.seed = 0x7069706533,
                        .radius = 90,
                        .lump = 10,
                        .sides = 12,
                        .ringsPerWrap = 4,
                        .twist = 1,
                        .openShare = 0.0,
                        .materials = {CloudWall("sakura", 0.98, 0.72, 0.82, 1), CloudWall("pale_sakura", 1.00, 0.88, 0.92, 1),
                                      CloudWall("deep_sakura", 0.86, 0.52, 0.68, 1), CloudWall("cloud_white", 0.96, 0.96, 1.00, 1)}});
}

// Three translucent ribbons winding along the inside of the tunnel wall. Each
// turns a third of the way round per wrap length, so after one wrap every
// ribbon lies where its neighbour was.
Model BuildTunnelRibbons() {
    constexpr int kRibbons = 3;
    constexpr int kRowsPerWrap = 8;
    constexpr double kRadius = 52.0;
    constexpr double kHalfWidth = 18.0 * std::numbers::pi / 180.0;
    Model model;
    model.materials = {CloudWall("ribbon_blush", 1.00, 0.84, 0.92, 0.28), CloudWall("ribbon_white", 1.00, 1.00, 1.00, 0.22)};
    Object& ribbons = model.objects.emplace_back(Object{.name = "ribbons", .smooth = true, .facetDegrees = 80.0});
    MeshBuilder mesh(ribbons);
    const double spacing = kWrap / kRowsPerWrap;
    const int firstRow = static_cast<int>(std::floor(kNearZ / spacing));
    const int lastRow = static_cast<int>(std::ceil(kFarZ / spacing));
    for (int ribbon = 0; ribbon < kRibbons; ++ribbon) {
        std::vector<int> left, right;
        for (int k = firstRow; k <= lastRow; ++k) {
            const double z = k * spacing;
            const double phase = kTau * z / kWrap;
            const double centre = kTau * ribbon / kRibbons + phase / kRibbons;
            // Width and radius breathe twice per wrap, the same on every ribbon.
            const double half = kHalfWidth * (1.0 + 0.35 * std::sin(2.0 * phase));
            const double r = kRadius + 4.0 * std::cos(2.0 * phase);
            left.push_back(mesh.Vertex({r * std::cos(centre - half), r * std::sin(centre - half), z}));
            right.push_back(mesh.Vertex({r * std::cos(centre + half), r * std::sin(centre + half), z}));
        }
        for (size_t k = 0; k + 1 < left.size(); ++k) {
            const int blushOrWhite = ((firstRow + static_cast<int>(k)) % 2 + 2) % 2;
            mesh.Face({left[k], right[k], right[k + 1], left[k + 1]}, blushOrWhite,
                      Inward(mesh.At(left[k]) + mesh.At(right[k + 1])));
        }
    }
    return model;
}

}  // namespace assets::mqo

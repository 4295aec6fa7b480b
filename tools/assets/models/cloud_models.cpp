// Kumo1, Kumo2 and kumo_Blend: translucent heaps of cloud. The stage only
// ever looks down on them, so a heap has no floor.
#include <cmath>
#include <numbers>

#include "models/mesh_builder.h"
#include "models/random.h"
#include "models/scenery_models.h"
#include "models/seen_area.h"

namespace assets::mqo {
namespace {

struct PuffShape {
    double radiusX, radiusZ, height;
    int sides;
};

// A base ring, a smaller raised ring and a top point; `seed` fixes the
// ragged outline, so equal seeds give equal puffs wherever they stand.
void AddPuff(MeshBuilder& mesh, Vec3 base, const PuffShape& shape, int material, uint64_t seed) {
    Random random(seed);
    const int top = mesh.Vertex(base + Vec3{0, shape.height, 0});
    std::vector<int> inner, outer;
    for (int s = 0; s < shape.sides; ++s) {
        const double angle = 2.0 * std::numbers::pi * (s + random.Between(-0.2, 0.2)) / shape.sides;
        const double swell = random.Between(0.8, 1.2);
        const double x = std::cos(angle) * shape.radiusX * swell, z = std::sin(angle) * shape.radiusZ * swell;
        inner.push_back(mesh.Vertex(base + Vec3{0.55 * x, shape.height * random.Between(0.6, 0.8), 0.55 * z}));
        outer.push_back(mesh.Vertex(base + Vec3{x, 0, z}));
    }
    const Vec3 heart = base - Vec3{0, shape.height, 0};
    for (int s = 0; s < shape.sides; ++s) {
        const int next = (s + 1) % shape.sides;
        mesh.Face({top, inner[s], inner[next]}, material, mesh.At(inner[s]) - heart);
        mesh.Face({inner[s], outer[s], outer[next], inner[next]}, material, mesh.At(outer[s]) - heart);
    }
}

struct Puff {
    double x, y, z;
    PuffShape shape;
    int material;
    uint64_t seed;
};

struct ScatterStyle {
    uint64_t seed;
    int count;
    double width, depth;       // the puffs' centres lie in [x0, x0 + width) × [0, depth)
    double x0;
    PuffShape smallest, largest;
    double lowest, highest;    // base heights
};

std::vector<Puff> Scatter(const ScatterStyle& style, int materialCount) {
    Random random(style.seed);
    std::vector<Puff> puffs;
    for (int i = 0; i < style.count; ++i) {
        const double size = random.Between(0, 1);
        auto blend = [size](double a, double b) { return a + (b - a) * size; };
        puffs.push_back({.x = style.x0 + random.Between(0, style.width),
                         .y = random.Between(style.lowest, style.highest),
                         .z = random.Between(0, style.depth),
                         .shape = {blend(style.smallest.radiusX, style.largest.radiusX),
                                   blend(style.smallest.radiusZ, style.largest.radiusZ),
                                   blend(style.smallest.height, style.largest.height), style.smallest.sides},
                         .material = static_cast<int>(random.Between(0, materialCount)),
                         .seed = random.Next()});
    }
    return puffs;
}

std::vector<Material> CloudMaterials(double alpha) {
    // Clouds are lit mostly from within so they stay pale under the dim light.
    auto cloud = [alpha](std::string name, double r, double g, double b) {
        return Material{.name = std::move(name), .colour = {r, g, b, alpha}, .diffuse = 0.5, .ambient = 0.4, .emissive = 0.6};
    };
    return {cloud("cloud_white", 1.00, 1.00, 1.00), cloud("cloud_blush", 1.00, 0.88, 0.94),
            cloud("cloud_lilac", 0.88, 0.86, 1.00)};
}

// Seen from the stage's cameras over the cloud banks, placed 30 and 40 below
// the origin; a puff is kept when its centre is within a puff's width of it.
constexpr SeenArea kBankArea{-100, -150, 625 + 60, 650 + 60};

// The same puffs in every wrap tile the cameras can see.
Model BuildWrappedBank(const ScatterStyle& style) {
    Model model;
    model.materials = CloudMaterials(0.6);
    Object& bank = model.objects.emplace_back(Object{.name = "bank", .smooth = true, .facetDegrees = 89.5});
    MeshBuilder mesh(bank);
    const std::vector<Puff> tile = Scatter(style, static_cast<int>(model.materials.size()));
    const int loI = static_cast<int>(std::floor((kBankArea.centreX - kBankArea.halfX) / kWrapLength));
    const int hiI = static_cast<int>(std::ceil((kBankArea.centreX + kBankArea.halfX) / kWrapLength));
    const int loJ = static_cast<int>(std::floor((kBankArea.centreZ - kBankArea.halfZ) / kWrapLength));
    const int hiJ = static_cast<int>(std::ceil((kBankArea.centreZ + kBankArea.halfZ) / kWrapLength));
    for (int j = loJ; j < hiJ; ++j) {
        for (int i = loI; i < hiI; ++i) {
            for (const Puff& p : tile) {
                const Vec3 base{i * kWrapLength + p.x, p.y, j * kWrapLength + p.z};
                if (kBankArea.Contains(base.x, base.z)) AddPuff(mesh, base, p.shape, p.material, p.seed);
            }
        }
    }
    return model;
}

}  // namespace

Model BuildCloudWisps() {
    return BuildWrappedBank({.seed = 0x6B756D6F31, .count = 1, .width = kWrapLength, .depth = kWrapLength, .x0 = 0,
                             .smallest = {34, 24, 8, 5}, .largest = {44, 30, 11, 5}, .lowest = 0, .highest = 6});
}

Model BuildCloudBank() {
    return BuildWrappedBank({.seed = 0x6B756D6F32, .count = 1, .width = kWrapLength, .depth = kWrapLength, .x0 = 0,
                             .smallest = {55, 38, 14, 6}, .largest = {70, 48, 18, 6}, .lowest = 0, .highest = 4});
}

// Long thin wisps streaming past (the stage moves the veil fast along z), a
// little below the lowest the camera dives, faint because they are drawn
// over the whole play field.
Model BuildCloudVeil() {
    constexpr double kVeilWrap = 200.0;
    constexpr double kHalfWidth = 220.0, kHalfDepth = 380.0;  // what the diving camera sees
    Model model;
    model.materials = CloudMaterials(0.3);
    Object& veil = model.objects.emplace_back(Object{.name = "veil", .smooth = true, .facetDegrees = 89.5});
    MeshBuilder mesh(veil);
    const std::vector<Puff> period = Scatter({.seed = 0x626C656E64, .count = 6, .width = 2 * kHalfWidth,
                                              .depth = kVeilWrap, .x0 = -kHalfWidth, .smallest = {30, 60, 3, 5},
                                              .largest = {48, 95, 6, 5}, .lowest = -10, .highest = 0},
                                             static_cast<int>(model.materials.size()));
    for (int k = static_cast<int>(std::floor(-kHalfDepth / kVeilWrap)); k * kVeilWrap < kHalfDepth; ++k) {
        for (const Puff& p : period) {
            const Vec3 base{p.x, p.y, k * kVeilWrap + p.z};
            if (std::abs(base.z) <= kHalfDepth) AddPuff(mesh, base, p.shape, p.material, p.seed);
        }
    }
    return model;
}

}  // namespace assets::mqo

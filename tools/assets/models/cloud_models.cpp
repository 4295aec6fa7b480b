// Kumo1, Kumo2 and kumo_Blend: translucent heaps of cloud.
#include <cmath>

#include "models/mounds.h"
#include "models/scenery_models.h"

namespace assets::mqo {
namespace {

// Clouds are lit mostly from within so they stay pale under the dim light.
// Their flanks are fainter than their tops, which softens the edges.
std::vector<Material> CloudMaterials(double alpha) {
    auto cloud = [](std::string name, double r, double g, double b, double a) {
        return Material{.name = std::move(name), .colour = {r, g, b, a}, .diffuse = 0.6, .ambient = 0.4, .emissive = 0.5};
    };
    return {cloud("cloud_white", 1.00, 1.00, 1.00, alpha), cloud("cloud_blush", 1.00, 0.88, 0.94, alpha),
            cloud("cloud_lilac", 0.80, 0.78, 0.94, alpha * 0.5)};
}

// White or blushing tops over faint lilac flanks for the banks; the veil,
// which has to read as cloud even when the camera is inside it, stays bright.
const std::vector<Paint> kBankPaints = {{0, 2, 2}, {1, 2, 1}};
const std::vector<Paint> kVeilPaints = {{0, 1, 1}, {1, 0, 1}};

// Seen from the stage's cameras over the cloud banks, placed 30 and 40 below
// the origin.
constexpr SeenArea kBankArea{-100, -175, 525, 550};

// The same puffs in every wrap tile the cameras can see.
Model BuildWrappedBank(const ScatterStyle& style) {
    Model model;
    model.materials = CloudMaterials(0.65);
    Object& bank = model.objects.emplace_back(Object{.name = "bank", .smooth = true, .facetDegrees = 89.5});
    MeshBuilder mesh(bank);
    AddTiledMounds(mesh, Scatter(style), kBankArea);
    return model;
}

}  // namespace

Model BuildCloudWisps() {
    return BuildWrappedBank({.seed = 0x6B756D6F31, .count = 1, .x0 = 0, .width = kWrapLength, .depth = kWrapLength,
                             .smallest = {30, 24, 18, 5, true}, .largest = {40, 30, 26, 5, true}, .lowest = 0,
                             .highest = 6, .paints = kBankPaints, .clumps = 0, .clumpRadius = 0, .spacing = 0});
}

Model BuildCloudBank() {
    return BuildWrappedBank({.seed = 0x6B756D6F32, .count = 1, .x0 = 0, .width = kWrapLength, .depth = kWrapLength,
                             .smallest = {44, 34, 28, 5, true}, .largest = {58, 42, 38, 5, true}, .lowest = 0,
                             .highest = 4, .paints = kBankPaints, .clumps = 0, .clumpRadius = 0, .spacing = 0});
}

// Long thin wisps streaming past (the stage moves the veil fast along z), a
// little below the lowest the camera dives, faint because they are drawn
// over the whole play field.
Model BuildCloudVeil() {
    constexpr double kVeilWrap = 200.0;
    constexpr double kHalfWidth = 220.0, kHalfDepth = 380.0;  // what the diving camera sees
    Model model;
    model.materials = CloudMaterials(0.35);
    Object& veil = model.objects.emplace_back(Object{.name = "veil", .smooth = true, .facetDegrees = 89.5});
    MeshBuilder mesh(veil);
    const std::vector<PlacedMound> period =
        Scatter({.seed = 0x626C656E64, .count = 6, .x0 = -kHalfWidth, .width = 2 * kHalfWidth, .depth = kVeilWrap,
                 .smallest = {30, 60, 3, 5, true}, .largest = {48, 95, 6, 5, true}, .lowest = -10, .highest = 0,
                 .paints = kVeilPaints, .clumps = 0, .clumpRadius = 0, .spacing = 0});
    for (int k = static_cast<int>(std::floor(-kHalfDepth / kVeilWrap)); k * kVeilWrap < kHalfDepth; ++k) {
        for (const PlacedMound& p : period) {
            const Vec3 base = p.base + Vec3{0, 0, k * kVeilWrap};
            if (std::abs(base.z) <= kHalfDepth) AddMound(mesh, base, p.shape, p.paint, p.seed);
        }
    }
    return model;
}

}  // namespace assets::mqo

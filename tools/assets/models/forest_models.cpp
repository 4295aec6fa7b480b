// mori and mori2: the forest canopy seen from above, as one lumpy surface of
// crowns. A single height field has no face that hides another from a camera
// above it, so it draws right in any order, which matters when triangles are
// only sorted, not depth-tested. The pattern repeats every wrap length, so
// the stage can scroll it endlessly.
#include <cmath>
#include <map>
#include <utility>

#include "models/mesh_builder.h"
#include "models/random.h"
#include "models/scenery_models.h"
#include "models/seen_area.h"

namespace assets::mqo {
namespace {

constexpr int kCellsPerWrap = 5;
constexpr double kCell = kWrapLength / kCellsPerWrap;
// Seen from the stage's cameras over the forest, placed 30 to 50 below the origin.
constexpr SeenArea kForestArea{-100, -25, 625, 650};

struct ForestStyle {
    uint64_t seed;
    double blossomShare;  // how many crowns are cherries in bloom
    std::vector<Material> leaves;
    std::vector<Material> blossoms;
    Material floor;  // the dark gaps between crowns
};

// One wrap's worth of crowns: a height and a kind for each lattice point.
struct CrownTile {
    double height[kCellsPerWrap][kCellsPerWrap];
    int material[kCellsPerWrap][kCellsPerWrap];
    bool flipDiagonal[kCellsPerWrap][kCellsPerWrap];
};

constexpr double kGapHeight = 6.0;

CrownTile PlantCrowns(const ForestStyle& style) {
    Random random(style.seed);
    CrownTile tile{};
    const int leafCount = static_cast<int>(style.leaves.size());
    for (int i = 0; i < kCellsPerWrap; ++i) {
        for (int j = 0; j < kCellsPerWrap; ++j) {
            const bool gap = random.Between(0, 1) < 0.2;
            const bool blossom = random.Between(0, 1) < style.blossomShare;
            tile.height[i][j] = gap ? random.Between(0, kGapHeight) : random.Between(12, 26);
            const int kind = blossom ? leafCount + static_cast<int>(random.Between(0, style.blossoms.size()))
                                     : static_cast<int>(random.Between(0, leafCount));
            tile.material[i][j] = gap ? leafCount + static_cast<int>(style.blossoms.size()) : kind;
            tile.flipDiagonal[i][j] = random.Between(0, 1) < 0.5;
        }
    }
    return tile;
}

int Wrapped(int index) { return ((index % kCellsPerWrap) + kCellsPerWrap) % kCellsPerWrap; }

Model BuildForest(const ForestStyle& style) {
    Model model;
    model.materials = style.leaves;
    model.materials.insert(model.materials.end(), style.blossoms.begin(), style.blossoms.end());
    model.materials.push_back(style.floor);
    Object& canopy = model.objects.emplace_back(Object{.name = "canopy", .smooth = true, .facetDegrees = 70.0});
    MeshBuilder mesh(canopy);
    const CrownTile tile = PlantCrowns(style);

    std::map<std::pair<int, int>, int> lattice;
    auto point = [&](int i, int j) {
        auto [slot, fresh] = lattice.try_emplace({i, j}, 0);
        if (fresh) slot->second = mesh.Vertex({i * kCell, tile.height[Wrapped(i)][Wrapped(j)], j * kCell});
        return slot->second;
    };
    // A face takes the colour of its highest corner: the crown it belongs to.
    auto colourOf = [&](std::initializer_list<std::pair<int, int>> corners) {
        std::pair<int, int> top = *corners.begin();
        for (auto c : corners) {
            if (tile.height[Wrapped(c.first)][Wrapped(c.second)] > tile.height[Wrapped(top.first)][Wrapped(top.second)]) top = c;
        }
        return tile.material[Wrapped(top.first)][Wrapped(top.second)];
    };
    const Vec3 up{0, 1, 0};
    const int loI = static_cast<int>(std::floor((kForestArea.centreX - kForestArea.halfX) / kCell));
    const int hiI = static_cast<int>(std::ceil((kForestArea.centreX + kForestArea.halfX) / kCell));
    const int loJ = static_cast<int>(std::floor((kForestArea.centreZ - kForestArea.halfZ) / kCell));
    const int hiJ = static_cast<int>(std::ceil((kForestArea.centreZ + kForestArea.halfZ) / kCell));
    for (int j = loJ; j < hiJ; ++j) {
        for (int i = loI; i < hiI; ++i) {
            const bool seen = kForestArea.Contains(i * kCell, j * kCell) || kForestArea.Contains((i + 1) * kCell, j * kCell) ||
                              kForestArea.Contains(i * kCell, (j + 1) * kCell) ||
                              kForestArea.Contains((i + 1) * kCell, (j + 1) * kCell);
            if (!seen) continue;
            if (tile.flipDiagonal[Wrapped(i)][Wrapped(j)]) {
                mesh.Face({point(i, j), point(i + 1, j), point(i + 1, j + 1)}, colourOf({{i, j}, {i + 1, j}, {i + 1, j + 1}}), up);
                mesh.Face({point(i, j), point(i + 1, j + 1), point(i, j + 1)}, colourOf({{i, j}, {i + 1, j + 1}, {i, j + 1}}), up);
            } else {
                mesh.Face({point(i, j), point(i + 1, j), point(i, j + 1)}, colourOf({{i, j}, {i + 1, j}, {i, j + 1}}), up);
                mesh.Face({point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)}, colourOf({{i + 1, j}, {i + 1, j + 1}, {i, j + 1}}), up);
            }
        }
    }
    return model;
}

Material Foliage(std::string name, double r, double g, double b) {
    return {.name = std::move(name), .colour = {r, g, b, 1}, .diffuse = 0.8, .ambient = 0.5, .emissive = 0.2};
}

}  // namespace

Model BuildSpringForest() {
    return BuildForest({.seed = 0x6D6F7269,
                        .blossomShare = 0.25,
                        .leaves = {Foliage("young_leaf", 0.62, 0.82, 0.38), Foliage("fresh_green", 0.40, 0.68, 0.32),
                                   Foliage("deep_green", 0.20, 0.46, 0.26)},
                        .blossoms = {Foliage("sakura", 0.98, 0.72, 0.82), Foliage("pale_sakura", 1.00, 0.88, 0.92)},
                        .floor = Foliage("moss", 0.14, 0.26, 0.18)});
}

Model BuildCherryGrove() {
    return BuildForest({.seed = 0x6D6F726932,
                        .blossomShare = 0.7,
                        .leaves = {Foliage("young_leaf", 0.56, 0.78, 0.40), Foliage("deep_green", 0.22, 0.44, 0.28)},
                        .blossoms = {Foliage("sakura", 0.98, 0.70, 0.80), Foliage("pale_sakura", 1.00, 0.88, 0.92),
                                     Foliage("deep_sakura", 0.90, 0.50, 0.66)},
                        .floor = Foliage("moss", 0.16, 0.24, 0.18)});
}

}  // namespace assets::mqo

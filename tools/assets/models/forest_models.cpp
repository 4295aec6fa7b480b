// mori and mori2: groves of tree crowns seen from above, repeating every wrap
// length so the stage can scroll them endlessly. There is no ground here: the
// floor belongs to the sky dome, which is drawn first, so a crown is never
// covered by a piece of ground that merely sorts nearer.
#include <utility>

#include "models/mounds.h"
#include "models/scenery_models.h"

namespace assets::mqo {
namespace {

// Seen from the stage's cameras over the forest, placed 30 to 50 below the
// origin.
constexpr SeenArea kForestArea{-100, -50, 575, 575};

// Cedars, tall and dark, stand in groves; cherries, low and round, stand
// alone between them, pale on top and deeper pink on the flanks.
struct ForestStyle {
    uint64_t seed;
    int cedarsPerTile, groves, cherriesPerTile;
    std::vector<Material> needles;
    std::vector<std::pair<Material, Material>> blossoms;  // top, flanks
};

Model BuildForest(const ForestStyle& style) {
    Model model;
    std::vector<Paint> cedars, cherries;
    for (const Material& m : style.needles) {
        const int index = static_cast<int>(model.materials.size());
        cedars.push_back({index, index, 1});
        model.materials.push_back(m);
    }
    for (const auto& [top, flanks] : style.blossoms) {
        const int index = static_cast<int>(model.materials.size());
        cherries.push_back({index, index + 1, 1});
        model.materials.push_back(top);
        model.materials.push_back(flanks);
    }
    Object& crowns = model.objects.emplace_back(Object{.name = "crowns", .smooth = true, .facetDegrees = 89.5});
    MeshBuilder mesh(crowns);
    std::vector<PlacedMound> tile =
        Scatter({.seed = style.seed, .count = style.cedarsPerTile, .x0 = 0, .width = kWrapLength, .depth = kWrapLength,
                 .smallest = {12, 12, 30, 3, false}, .largest = {18, 18, 46, 3, false}, .lowest = 0, .highest = 8,
                 .paints = cedars, .clumps = style.groves, .clumpRadius = 55, .spacing = 0.55});
    const std::vector<PlacedMound> lone =
        Scatter({.seed = style.seed + 1, .count = style.cherriesPerTile, .x0 = 0, .width = kWrapLength,
                 .depth = kWrapLength, .smallest = {16, 16, 13, 4, true}, .largest = {23, 23, 17, 4, true},
                 .lowest = 0, .highest = 4, .paints = cherries, .clumps = 0, .clumpRadius = 0, .spacing = 1.0});
    tile.insert(tile.end(), lone.begin(), lone.end());
    AddTiledMounds(mesh, tile, kForestArea);
    return model;
}

Material Foliage(std::string name, double r, double g, double b) {
    return {.name = std::move(name), .colour = {r, g, b, 1}, .diffuse = 0.8, .ambient = 0.5, .emissive = 0.25};
}

}  // namespace

Model BuildSpringForest() {
    return BuildForest({.seed = 0x6D6F7269,
                        .cedarsPerTile = 10,
                        .groves = 2,
                        .cherriesPerTile = 1,
                        .needles = {Foliage("young_cedar", 0.36, 0.62, 0.30), Foliage("cedar", 0.20, 0.46, 0.26),
                                    Foliage("old_cedar", 0.12, 0.34, 0.22)},
                        .blossoms = {{Foliage("pale_sakura", 0.98, 0.78, 0.87), Foliage("sakura", 0.92, 0.52, 0.70)}}});
}

Model BuildCherryGrove() {
    return BuildForest({.seed = 0x6D6F726932,
                        .cedarsPerTile = 2,
                        .groves = 1,
                        .cherriesPerTile = 3,
                        .needles = {Foliage("young_cedar", 0.40, 0.64, 0.32), Foliage("cedar", 0.22, 0.46, 0.28)},
                        .blossoms = {{Foliage("pale_sakura", 0.98, 0.78, 0.87), Foliage("sakura", 0.92, 0.52, 0.70)},
                                     {Foliage("white_sakura", 1.00, 0.92, 0.95), Foliage("deep_sakura", 0.86, 0.42, 0.62)}}});
}

}  // namespace assets::mqo

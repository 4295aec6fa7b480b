// Writes the nine scenery models into model/ under the data folder.
#include <cstdio>
#include <system_error>

#include "generators.h"
#include "models/scenery_models.h"

namespace assets {

bool GenerateModels(const std::filesystem::path& dataDir) {
    // Pairs a file name with the function that builds its model, so the loop below needs no case
    // of its own for any entry.
    struct Entry {
        const char* file;
        mqo::Model (*build)();
    };
    // In the order of the game's model slots 1 to 9.
    static constexpr Entry kModels[] = {
        {"Kumo1.mqo", mqo::BuildCloudWisps},      {"Kumo2.mqo", mqo::BuildCloudBank},
        {"kumo_Blend.mqo", mqo::BuildCloudVeil},  {"doom.mqo", mqo::BuildSkyDome},
        {"mori.mqo", mqo::BuildSpringForest},     {"mori2.mqo", mqo::BuildCherryGrove},
        {"cloud_Pipe.mqo", mqo::BuildCloudTunnel}, {"cloud_Pipe2.mqo", mqo::BuildTunnelRibbons},
        {"cloud_Pipe3.mqo", mqo::BuildBlossomTunnel},
    };
    const std::filesystem::path folder = dataDir / "model";
    std::error_code error;
    // A folder that already exists is not an error here, so repeated runs carry on.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "assets: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return false;
    }
    bool ok = true;
    // WriteModel stands to the left of `&& ok` so that it still runs after an earlier failure: the
    // remaining models get written, and one failure is enough to answer false.
    for (const Entry& entry : kModels) ok = mqo::WriteModel(folder / entry.file, entry.build()) && ok;
    return ok;
}

}  // namespace assets

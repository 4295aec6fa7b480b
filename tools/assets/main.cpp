// zeltavo-assets OUTDIR: writes the whole data folder of the game into OUTDIR.
// zeltavo-assets --pack DATA_DIR ARCHIVE KEY: packs a data folder into an archive.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/platform/archive_format.h"
#include "generators.h"

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == "--pack") {
        std::string error;
        if (plat::archive::PackFolder(argv[2], argv[3], argv[4], error)) return 0;
        std::fprintf(stderr, "pack: %s\n", error.c_str());
        return 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: zeltavo-assets OUTDIR | --pack DATA_DIR ARCHIVE KEY\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    bool ok = true;
    ok = assets::GeneratePictures(out) && ok;
    ok = assets::GenerateSounds(out) && ok;
    ok = assets::GenerateMusic(out) && ok;
    ok = assets::GenerateModels(out) && ok;
    ok = assets::CopyFont(out) && ok;
    return ok ? 0 : 1;
}

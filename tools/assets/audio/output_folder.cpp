#include "output_folder.h"

#include <cstdio>
#include <system_error>

namespace assets::audio {

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "assets: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return false;
    }
    return true;
}

}  // namespace assets::audio

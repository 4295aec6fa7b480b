/*
 * Creates output folders and writes finished files, reporting failures on stderr and through the
 * result.
 */
#include "output_folder.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace assets::audio {

bool MakeFolder(const std::filesystem::path& folder) {
    // With an error code the call does not throw on file system errors, and an existing folder is
    // not an error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "assets: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return false;
    }
    return true;
}

bool WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Also catches a failed open, whose error state persists through the write.
    if (!file) {
        std::fprintf(stderr, "assets: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace assets::audio

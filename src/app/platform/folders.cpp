/*
 * Creates a folder with its missing parents and judges by the error code, as create_directories
 * also returns false for an existing folder.
 */
#include <filesystem>
#include <system_error>

#include "dialogs.h"
#include "paths.h"

namespace plat {

bool MakeFolder(const char* path) {
    std::error_code ec;
    std::filesystem::create_directories(ResolvePath(path), ec);
    return !ec;
}

}  // namespace plat

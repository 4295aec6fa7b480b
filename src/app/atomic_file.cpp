/*
 * Resolves a game path, hands the buffer to the platform's atomic write and logs a failure.
 */
#include "atomic_file.h"

#include <cerrno>
#include <cstring>

#include "app/platform/file_replace.h"
#include "app/platform/log.h"
#include "app/platform/paths.h"

bool SaveGameFile(std::string_view gamePath, const void* data, std::size_t size) {
    if (plat::WriteFileAtomically(plat::ResolvePath(gamePath), data, size)) return true;
    // A string_view need not end in a null, so its length is passed along.
    plat::Log("%.*s: cannot be written (%s)", static_cast<int>(gamePath.size()), gamePath.data(), std::strerror(errno));
    return false;
}

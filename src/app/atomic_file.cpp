/*
 * Writes the bytes to `path` plus ".tmp" and renames that over the target only once everything is
 * flushed; a failed write or rename removes the temporary and leaves the old file.
 */
#include "atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

bool WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size) {
    const std::string target = path.string();
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // fsync comes before the rename, or a crash could leave the new name on unwritten data.
    const bool complete = written == size && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

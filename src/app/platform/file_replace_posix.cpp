/*
 * Writes the new contents to a sibling named with ".tmp", syncs it, renames it over the target and
 * then syncs the folder. Once the temporary is open, a failure up to and including the rename
 * removes it and returns false. A failed folder sync goes unreported, since the new file is
 * already in place by then.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "file_replace.h"

namespace plat {

namespace {

// The rename is only lasting once the folder itself is on the disk.
void SyncFolder(const std::filesystem::path& path) {
    // A bare name such as "save.dat" has an empty parent path, which open would refuse, so the
    // current folder stands in.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size) {
    const std::string target = path.string();
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    // write may take fewer bytes than it was given, so the loop goes on from where it stopped.
    while (written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool complete = written == size && ::fsync(fd) == 0;
    const int closed = ::close(fd);
    if (!complete || closed != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
        // remove may set errno itself, so the reason is kept across it.
        const int reason = errno;
        std::remove(temporary.c_str());
        errno = reason;
        return false;
    }
    SyncFolder(path);
    return true;
}

}  // namespace plat

/*
 * Translates the calling thread's last Win32 error into errno, folding several codes into one and
 * using EIO for those not listed. It has to be called straight after the failed call, before
 * another Win32 call can replace the error.
 */
#include <windows.h>

#include <cerrno>

#include "windows_error.h"

namespace plat {

int ErrnoFromLastError() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE: errno = ENOENT; break;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT: errno = EACCES; break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: errno = ENOSPC; break;
        case ERROR_FILENAME_EXCED_RANGE: errno = ENAMETOOLONG; break;
        default: errno = EIO; break;
    }
    return errno;
}

}  // namespace plat

// std::rename does not replace an existing file here, and only a handle in
// binary form writes the bytes untouched: the file is written through Win32.
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "file_replace.h"
#include "windows_error.h"

namespace plat {

bool WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size) {
    const std::wstring target = path.wstring();
    const std::wstring temporary = target + L".tmp";
    // Share mode 0 keeps others from opening the half-written file, and CREATE_ALWAYS empties a
    // temporary left by an earlier crash.
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ErrnoFromLastError();
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    bool complete = true;
    while (written < size) {
        // WriteFile counts in 32 bits, so large data goes in pieces of at most 1 GiB: 2.5 GiB
        // takes at least three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - written, 1u << 30));
        DWORD n = 0;
        if (!WriteFile(file, bytes + written, chunk, &n, nullptr) || n == 0) {
            complete = false;
            break;
        }
        written += n;
    }
    complete = complete && FlushFileBuffers(file);
    // Taken before CloseHandle, which may replace the last error.
    if (!complete) ErrnoFromLastError();
    const bool closed = CloseHandle(file);
    if (complete && !closed) ErrnoFromLastError();
    // The move is tried only after a full write and a good close; the open handle shares nothing
    // and would block it.
    if (!complete || !closed ||
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // If writing and closing went well, the move is what failed and its error is still to be
        // fetched.
        const int reason = complete && closed ? ErrnoFromLastError() : errno;
        DeleteFileW(temporary.c_str());
        errno = reason;
        return false;
    }
    return true;
}

}  // namespace plat

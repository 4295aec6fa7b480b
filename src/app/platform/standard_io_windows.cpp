// A program without a console has no standard error on Windows: its log goes
// to the debugger's output (DebugView shows it) unless a caller gave it one.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "standard_io.h"
#include "wide_text.h"

namespace plat {

namespace {

bool HasStandardError() {
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool IsConsole(std::FILE* stream) {
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), &mode) != 0;
}

UINT consoleCodePage = 0;

// What the streams still hold is UTF-8 too: out before the code page goes back.
void RestoreConsoleCodePage() {
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleOutputCP(consoleCodePage);
}

// Unbuffered, the C runtime hands a console its text a byte at a time, and a
// console reads no UTF-8 character from one byte of it: a console's stream
// keeps what it is given until it is flushed, by the log at each line and by
// the program's end for the rest.
void BufferForConsole(std::FILE* stream) {
    if (IsConsole(stream)) std::setvbuf(stream, nullptr, _IOFBF, 1 << 16);
}

}  // namespace

void WriteLogLine(std::string_view utf8) {
    if (HasStandardError()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(utf8.size()), utf8.data());
        std::fflush(stderr);
        return;
    }
    OutputDebugStringW((text::Widen(utf8) + L"\n").c_str());
}

void PrepareStandardStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console reads the bytes in its own code page (932 under a Japanese
    // Windows): it is told they are UTF-8, and given its own back at the end.
    // A file or pipe gets the bytes as they are.
    if (!IsConsole(stdout) && !IsConsole(stderr)) return;
    BufferForConsole(stdout);
    BufferForConsole(stderr);
    const UINT before = GetConsoleOutputCP();
    if (before == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) return;
    consoleCodePage = before;
    std::atexit(RestoreConsoleCodePage);
}

std::vector<std::string> CommandLine(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(text::Narrow(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace plat

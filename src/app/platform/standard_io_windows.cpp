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

bool IsConsole(DWORD stream) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

UINT consoleCodePage = 0;

void RestoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePage); }

}  // namespace

void WriteLogLine(std::string_view utf8) {
    if (HasStandardError()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(utf8.size()), utf8.data());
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
    if (!IsConsole(STD_OUTPUT_HANDLE) && !IsConsole(STD_ERROR_HANDLE)) return;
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

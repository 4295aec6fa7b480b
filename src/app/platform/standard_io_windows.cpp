// A program without a console has no standard error on Windows: its log goes
// to the debugger's output (DebugView shows it) unless a caller gave it one.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "standard_io.h"
#include "wide_text.h"

namespace plat {

namespace {

bool HasStandardError() {
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void WriteLogLine(std::string_view utf8) {
    if (HasStandardError()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(utf8.size()), utf8.data());
        return;
    }
    OutputDebugStringW((text::Widen(utf8) + L"\n").c_str());
}

void KeepStandardStreamsBinary() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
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

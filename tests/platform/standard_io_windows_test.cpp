// A console the programs write to shows their UTF-8 as text, whatever code
// page it had (a Japanese Windows's is 932), written through the C runtime
// as the programs write. Wine makes a console only where it has a display
// (scripts/test --windows gives the suite one).
#include <gtest/gtest.h>

#include <windows.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/platform/standard_io.h"

namespace {

// A console of its own; Wine's, busy starting many programs, may take seconds to come.
HANDLE NewConsole() {
    for (int attempt = 0; attempt < 60; ++attempt) {
        FreeConsole();
        if (AllocConsole()) {
            const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            DWORD mode = 0;
            if (GetConsoleMode(console, &mode)) return console;
            CloseHandle(console);
        }
        Sleep(500);
    }
    FreeConsole();
    return INVALID_HANDLE_VALUE;
}

TEST(StandardStreams, AConsoleShowsTheirUtf8AsText) {
    const HANDLE console = NewConsole();
    if (console == INVALID_HANDLE_VALUE) {
        // Under Wine a display makes one possible: there, no console is a failure.
        ASSERT_EQ(std::getenv("DISPLAY"), nullptr) << "no console, with a display";
        GTEST_SKIP() << "no console here: Wine needs a display for one";
    }
    ASSERT_TRUE(SetConsoleOutputCP(932));
    const COORD home{0, 0};
    SetConsoleCursorPosition(console, home);

    // Standard output on the console, as a program started in one has it.
    std::fflush(stdout);
    const int pipe = _dup(_fileno(stdout));
    ASSERT_NE(std::freopen("CONOUT$", "w+", stdout), nullptr);  // a console handle reads too
    plat::PrepareStandardStreams();
    std::fputs("\xe6\xa1\x9c \xc3\xab", stdout);  // 桜 and ë, as zeltavo-replay prints them
    std::fflush(stdout);
    _dup2(pipe, _fileno(stdout));
    _close(pipe);

    wchar_t cells[3] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(console, cells, 3, home, &read));
    EXPECT_EQ(std::wstring(cells, read), L"\u685c \u00eb");
    EXPECT_EQ(GetConsoleOutputCP(), static_cast<UINT>(CP_UTF8));
    CloseHandle(console);
    FreeConsole();
}

}  // namespace

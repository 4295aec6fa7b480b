// A console the programs write to shows their UTF-8 as text, whatever code
// page it had (a Japanese Windows's is 932). Wine makes a console only where
// it has a display (scripts/test --windows gives the suite one).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/platform/standard_io.h"

namespace {

TEST(StandardStreams, AConsoleShowsTheirUtf8AsText) {
    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD mode = 0;
    if (!GetConsoleMode(console, &mode)) {
        FreeConsole();
        GTEST_SKIP() << "no console here: Wine needs a display for one";
    }
    ASSERT_TRUE(SetConsoleOutputCP(932));
    const HANDLE before = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, console);
    plat::PrepareStandardStreams();
    SetStdHandle(STD_OUTPUT_HANDLE, before);

    // 桜 and ë, as zeltavo-replay prints them, read back from the screen.
    const std::string utf8 = "\xe6\xa1\x9c \xc3\xab";
    const COORD home{0, 0};
    SetConsoleCursorPosition(console, home);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(console, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr));
    wchar_t cells[3] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(console, cells, 3, home, &read));
    EXPECT_EQ(std::wstring(cells, read), L"\u685c \u00eb");
    CloseHandle(console);
    FreeConsole();
}

}  // namespace

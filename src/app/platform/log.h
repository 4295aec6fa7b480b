#pragma once
// The log: one line per message on stderr, UTF-8, written as it is given:
// SDL's messages and file names are UTF-8 already, and the game's own texts
// (CP932) are converted by whoever logs them.
#include <cstdio>

// MinGW's formatting is its C99 one, which its compiler checks as gnu_printf.
#ifdef __MINGW_PRINTF_FORMAT
#define ZELTAVO_LOG_FORMAT __MINGW_PRINTF_FORMAT
#else
#define ZELTAVO_LOG_FORMAT printf
#endif

namespace plat {

void Log(const char* format, ...) __attribute__((format(ZELTAVO_LOG_FORMAT, 1, 2)));
// Drops every message from now on: a fuzzer feeds millions of bad inputs.
void SetLogQuiet(bool quiet);

}  // namespace plat

/*
 * Formats each message into a fixed buffer and hands it to WriteLogLine, unless quieted.
 */
#include "log.h"

#include <cstdarg>
#include <cstdio>

#include "standard_io.h"

namespace plat {

namespace {
bool quietLog = false;
}

void SetLogQuiet(bool quiet) { quietLog = quiet; }

void Log(const char* format, ...) {
    if (quietLog) return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Cuts a message at 1023 bytes, still null-terminated.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    WriteLogLine(buffer);
}

}  // namespace plat

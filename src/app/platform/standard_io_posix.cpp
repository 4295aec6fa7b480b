/*
 * Writes log lines to stderr and copies the arguments unchanged; a string_view has no terminator,
 * so its length is passed as the precision.
 */
#include <cstdio>

#include "standard_io.h"

namespace plat {

void WriteLogLine(std::string_view utf8) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(utf8.size()), utf8.data());
}

void PrepareStandardStreams() {}

std::vector<std::string> CommandLine(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

}  // namespace plat

#pragma once
// What the program exchanges with whoever started it: arguments, the log,
// standard output, byte for byte.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// One UTF-8 line of the log, without its line end.
void WriteLogLine(std::string_view utf8);
// Standard output and error carry "\n" as it is (no CRLF), so that a tool's
// output is the same on every system, and a console they go to shows their
// UTF-8 as text.
void PrepareStandardStreams();
// The program's arguments in UTF-8, whatever the system's code page.
std::vector<std::string> CommandLine(int argc, char** argv);

}  // namespace plat

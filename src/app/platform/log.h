#pragma once
// The log: one line per message on stderr, UTF-8. Messages are CP932.

namespace plat {

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Drops every message from now on: a fuzzer feeds millions of bad inputs.
void SetLogQuiet(bool quiet);

}  // namespace plat

#pragma once
// The log: one line per message on stderr, UTF-8. Messages are CP932.

namespace plat {

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace plat

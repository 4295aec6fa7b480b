#pragma once
// Win32's last error as the errno the game's messages are written for.

namespace plat {

// Sets errno from GetLastError() and returns it.
int ErrnoFromLastError();

}  // namespace plat

// Clock, calendar and sleeping.
#include <ctime>

#include "app/platform/local_time.h"
#include "app/platform/time.h"
#include "sdl_backend.h"

namespace plat {

int GetNowMs() { return static_cast<int>(SDL_GetTicks64()); }

void GetDateTime(DateTime* out) {
    // tm counts years from 1900 and months from 0, so 126 and 11 become 2026 and 12.
    const std::tm local = LocalTime(std::time(nullptr));
    *out = DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
}

void SleepMs(int ms) {
    // Without this test the cast would turn -1 into 4294967295 ms, a sleep of about 49 days.
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace plat

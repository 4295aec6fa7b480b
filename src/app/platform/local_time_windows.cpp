/*
 * Breaks a time down with Microsoft's localtime_s, which takes the result first.
 */
#include "local_time.h"

namespace plat {

std::tm LocalTime(std::time_t when) {
    std::tm local{};
    localtime_s(&local, &when);
    return local;
}

}  // namespace plat

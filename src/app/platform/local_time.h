#pragma once
// The calendar time of the player's time zone.
#include <ctime>

namespace plat {

std::tm LocalTime(std::time_t when);

}  // namespace plat

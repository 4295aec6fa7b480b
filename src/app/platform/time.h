#pragma once
// Clock, calendar and sleeping.

namespace plat {

struct DateTime {
    int year, month, day, hour, minute, second;
};

int GetNowMs();  // milliseconds since start-up
void GetDateTime(DateTime* out);
void SleepMs(int ms);

}  // namespace plat

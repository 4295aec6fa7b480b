#pragma once
// Numbers and dates as the menus and the score frame show them.
#include <cstdint>
#include <string>

// printf into a string; CP932 formats are safe, no trail byte is a '%'.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// 12345 → "12,345"; groups of three with commas.
std::string FormatThousands(std::int64_t value);
// year, month, day, hour, minute[, second] → "2014年　8月15日　0時0分".
std::string FormatRecordDate(const std::int32_t* date);

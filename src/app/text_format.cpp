/*
 * Formats numbers and dates through a fixed buffer of 256 bytes, so a result holds at most 255
 * bytes and longer text is cut.
 */
#include "text_format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "game_texts.h"

std::string FormatText(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) return {};
    // vsnprintf returns the full length even when it cut the text, so 300 becomes 255 here.
    return std::string(buffer, std::min<size_t>(length, sizeof buffer - 1));
}

// A negative number keeps one sign in front instead of one per group.
std::string FormatThousands(std::int64_t v) {
    const char* sign = v < 0 ? "-" : "";
    // Negating as unsigned also works for the lowest 64-bit value, whose positive twin does not
    // fit.
    const unsigned long long magnitude = v < 0 ? 0 - static_cast<unsigned long long>(v) : v;
    // -1234567 splits into 567, 234 and 1 and prints as "-1,234,567".
    const unsigned long long units = magnitude % 1000, thousands = magnitude / 1000 % 1000,
                             millions = magnitude / 1000000 % 1000, billions = magnitude / 1000000000;
    if (billions != 0)
        return FormatText("%s%llu,%03llu,%03llu,%03llu", sign, billions, millions, thousands, units);
    if (millions != 0) return FormatText("%s%llu,%03llu,%03llu", sign, millions, thousands, units);
    if (thousands != 0) return FormatText("%s%llu,%03llu", sign, thousands, units);
    return FormatText("%s%llu", sign, units);
}

std::string FormatRecordDate(const std::int32_t* date) {
    return FormatText(Tx(kTxRecordDate), date[0], date[1], date[2], date[3], date[4]);
}

// Numbers with thousands separators, as every score and counter shows them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/text_format.h"

namespace {

TEST(FormatThousandsTest, GroupsByThreeWithOneSign) {
    struct Case {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {1000000, "1,000,000"},
        {1000005, "1,000,005"},
        {1000000000, "1,000,000,000"},
        {123456789012, "123,456,789,012"},
        {-7, "-7"},
        {-1000, "-1,000"},
        {-12345, "-12,345"},
        {-1294967296, "-1,294,967,296"},  // a 32-bit bonus that overflowed
        {std::numeric_limits<std::int64_t>::min(), "-9223372036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatThousands(c.value), c.text) << c.value;
}

}  // namespace

// The log takes its messages as UTF-8 and writes them as they are: file
// names and SDL's messages come so, accents and Japanese included.
#include <gtest/gtest.h>

#include <string>

#include "app/log_capture.h"
#include "app/platform/log.h"

TEST(Log, WritesUtf8AsItIsGiven) {
    const std::string log = LoggedBy([] {
        plat::Log("%s: cannot keep saves here (%s)", "C:/Users/Zoë Ünïcode/桜", "アクセスが拒否されました。");
        plat::Log("Rep指定ミス");
    });
    EXPECT_EQ(log, "C:/Users/Zoë Ünïcode/桜: cannot keep saves here (アクセスが拒否されました。)\nRep指定ミス\n");
}

// The user's interface language names a locale the game can read.
#include <gtest/gtest.h>

#include <regex>

#include "app/language.h"
#include "app/platform/system_locale.h"

TEST(SystemLocale, WindowsNamesTheInterfaceLanguageAsLanguageDashRegion) {
    const std::string name = plat::SystemLocaleName();
    EXPECT_TRUE(std::regex_match(name, std::regex("[a-z]{2,3}(-[A-Za-z0-9]+)*"))) << name;
    const Language expected = name.rfind("ja", 0) == 0 ? Language::kJapanese : Language::kEnglish;
    EXPECT_EQ(LanguageOfLocale(name), expected) << name;
}

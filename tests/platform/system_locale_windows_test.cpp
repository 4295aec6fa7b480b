// The user's interface language names a locale the game can read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "app/language.h"
#include "app/platform/system_locale.h"

TEST(SystemLocale, WindowsNamesTheInterfaceLanguageAsLanguageDashRegion) {
    const std::string name = plat::SystemLocaleName();
    // A language of two or three letters, then its region: "ja-JP".
    const std::size_t dash = name.find('-');
    const std::string language = name.substr(0, dash);
    EXPECT_TRUE(language.size() == 2 || language.size() == 3) << name;
    EXPECT_TRUE(std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::islower(c); })) << name;
    EXPECT_NE(dash, std::string::npos) << name;
    const Language expected = name.rfind("ja", 0) == 0 ? Language::kJapanese : Language::kEnglish;
    EXPECT_EQ(LanguageOfLocale(name), expected) << name;
}

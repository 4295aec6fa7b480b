// A first run speaks the system's language; a settings file keeps its own,
// and the screen question asks in it.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "app/language.h"
#include "app/platform/headless/headless.h"
#include "app/platform/system_locale.h"
#include "app/platform/text.h"
#include "app/system_data.h"
#include "scenario/game_fixture.h"
#include "shell/game_main.h"

namespace {

// Sets the three locale variables for one test and puts back what was there.
class LocaleVariables {
public:
    // A null pointer removes the variable, while an empty string sets it to nothing; the tests use
    // both.
    LocaleVariables(const char* all, const char* messages, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }
    // Runs at the end of each loop pass in the tests, so one case's locale does not reach the
    // next.
    ~LocaleVariables() {
        for (auto& [name, value] : saved_)
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
    }

private:
    void Set(const char* name, const char* value) {
        // Copied into saved_ before the change, since setenv may invalidate the pointer getenv
        // returned. nullopt records that the variable was not set, which is not the same as empty.
        const char* before = getenv(name);
        saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

using FirstRunLanguage = HeadlessGame;

TEST_F(FirstRunLanguage, FollowsTheSystemLocaleWhereNoSettingsExist) {
    struct Case {
        const char* lang;
        Language expected;
    };
    // Where no language is named, be it by C, POSIX, an empty or an unset variable, the game
    // speaks Japanese; a named language other than Japanese gives English, even German.
    const Case cases[] = {
        {"ja_JP.UTF-8", Language::kJapanese}, {"C", Language::kJapanese},
        {"POSIX", Language::kJapanese},       {"", Language::kJapanese},
        {nullptr, Language::kJapanese},       {"C.UTF-8", Language::kJapanese},
        {"en_US.UTF-8", Language::kEnglish},  {"de_DE.UTF-8", Language::kEnglish},
    };
    for (const Case& c : cases) {
        const LocaleVariables locale(nullptr, nullptr, c.lang);
        // The pass before left a settings file here, which would decide the language instead of
        // the locale.
        std::filesystem::remove_all("Save");
        int status = 0;
        ASSERT_TRUE(StartUp(&status));
        EXPECT_EQ(GameLanguage(), c.expected) << "LANG=" << (c.lang ? c.lang : "(unset)");
        ShutDown();
        SystemData saved;
        ASSERT_TRUE(LoadSystemData(saved));
        // The language taken from the locale is stored, so the next start finds it in the file and
        // no longer depends on the locale.
        EXPECT_EQ(saved.language, static_cast<int>(c.expected)) << "LANG=" << (c.lang ? c.lang : "(unset)");
        // The name the player starts with is one of the language.
        EXPECT_EQ(text::ToUtf8(saved.name), c.expected == Language::kEnglish ? "Feni" : "ふぇに");
        EXPECT_EQ(text::ToUtf8(saved.scores[0][9].name), c.expected == Language::kEnglish ? "Feni" : "ふぇに");
    }
}

TEST_F(FirstRunLanguage, LcAllWinsOverLcMessagesWhichWinsOverLang) {
    struct Case {
        const char *all, *messages, *lang;
        std::string expected;
    };
    // An empty variable is passed over like an unset one: in the second case LC_ALL is empty, so
    // LC_MESSAGES wins. With none of them filled the name is empty.
    const Case cases[] = {
        {"ja_JP.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"},
        {"", "en_GB.UTF-8", "ja_JP.UTF-8", "en_GB.UTF-8"},
        {nullptr, nullptr, "fr_FR.UTF-8", "fr_FR.UTF-8"},
        {nullptr, "", "", ""},
    };
    for (const Case& c : cases) {
        const LocaleVariables locale(c.all, c.messages, c.lang);
        EXPECT_EQ(plat::SystemLocaleName(), c.expected);
    }
    EXPECT_EQ(LanguageOfLocale("ja"), Language::kJapanese);
    EXPECT_EQ(LanguageOfLocale("ja-JP"), Language::kJapanese);  // as Windows names it
    EXPECT_EQ(LanguageOfLocale("en-US"), Language::kEnglish);
    // The whole language code counts, not its first two letters.
    EXPECT_EQ(LanguageOfLocale("jav_ID"), Language::kEnglish);  // Javanese is not Japanese
}

TEST_F(FirstRunLanguage, ASettingsFileKeepsItsLanguageAndTheQuestionSpeaksIt) {
    struct Case {
        std::uint8_t stored;
        const char* lang;
        const char* question;
        const char* words;
    };
    const char* japanese = "フルスクリーンモードで起動しますか？\nいいえ：ウィンドウで起動　キャンセル：終了";
    // In the first two cases the locale names the other language than the file, so the wording
    // shows which of them was followed.
    const Case cases[] = {
        {0, "en_US.UTF-8", japanese, "はい / いいえ / キャンセル"},
        {1, "ja_JP.UTF-8", "Start in full screen mode?\nNo: in a window. Cancel: quit.", "Yes / No / Cancel"},
        {7, "en_US.UTF-8", japanese, "はい / いいえ / キャンセル"},  // no such language: Japanese
    };
    for (const Case& c : cases) {
        const LocaleVariables locale(nullptr, nullptr, c.lang);
        // Succeeds also when the pass before has already made the folder.
        std::filesystem::create_directories("Save");
        SystemData settings;
        FillDefaultSystemData(settings);
        settings.language = c.stored;
        ASSERT_TRUE(SaveSystemData(settings));
        int status = 0;
        ASSERT_TRUE(StartUp(&status));
        EXPECT_EQ(plat::headless::LastQuestion(), c.question);
        EXPECT_EQ(plat::headless::LastAnswerWords(), c.words);
        // The number stays as stored, even the 7 that is shown as Japanese.
        EXPECT_EQ(systemData->language, c.stored);
        ShutDown();
    }
}

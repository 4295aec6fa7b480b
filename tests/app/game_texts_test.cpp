// The table of shown texts: both languages for every id, the same format
// arguments in each, and the language read from the settings record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "app/game_texts.h"
#include "app/platform/text.h"
#include "app/system_data.h"
#include "log_capture.h"

namespace {

// The arguments a printf format takes, in order: each conversion's
// precision, length and type ("%02d" and "%d" take the same).
std::vector<std::string> Conversions(const std::string& format) {
    const auto digits = [&](std::size_t i) {
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
        return i;
    };
    std::vector<std::string> found;
    for (std::size_t i = format.find('%'); i != std::string::npos; i = format.find('%', i)) {
        if (format.compare(i, 2, "%%") == 0) {
            i += 2;
            continue;
        }
        i = digits(std::min(format.find_first_not_of("-+ #0", i + 1), format.size()));  // flags and width
        const std::size_t start = i;
        if (i < format.size() && format[i] == '.') i = digits(i + 1);
        while (i < format.size() && (format[i] == 'l' || format[i] == 'h')) ++i;
        if (i < format.size()) ++i;  // the type
        found.push_back(format.substr(start, i - start));
    }
    return found;
}

}  // namespace

TEST(GameTexts, EveryIdHasBothLanguagesWithTheSameArguments) {
    for (int id = 0; id < kTextCount; ++id) {
        const TextId t = static_cast<TextId>(id);
        const std::string ja = TextIn(t, Language::kJapanese), en = TextIn(t, Language::kEnglish);
        EXPECT_FALSE(ja.empty()) << "id " << id;
        EXPECT_FALSE(en.empty()) << "id " << id;
        // Each converts to CP932 and back without loss.
        EXPECT_FALSE(text::ToUtf8(ja).empty()) << "id " << id;
        EXPECT_FALSE(text::ToUtf8(en).empty()) << "id " << id;
        EXPECT_EQ(Conversions(ja), Conversions(en)) << "id " << id << ": " << text::ToUtf8(en);
        EXPECT_GT(PlaceOf(t).box, 0) << "id " << id;
    }
    EXPECT_STREQ(Tx(kTextCount), "");  // the empty line of the tables that use ids
}

TEST(GameTexts, EnglishWordsAreInEnglish) {
    // Symbols and full-width digits may stand in English texts; kana and
    // kanji only where a text names the other language on purpose.
    const std::vector<TextId> naming = {kTxLanguageChoices, kTxAboutLanguageOther};
    for (int id = 0; id < kTextCount; ++id) {
        const TextId t = static_cast<TextId>(id);
        if (std::find(naming.begin(), naming.end(), t) != naming.end()) continue;
        const std::string en = text::ToUtf8(TextIn(t, Language::kEnglish));
        for (size_t i = 0; i + 2 < en.size(); ++i) {
            const auto c0 = static_cast<unsigned char>(en[i]), c1 = static_cast<unsigned char>(en[i + 1]);
            // U+3040..U+30FF (kana) and U+4E00..U+9FFF (kanji) in UTF-8.
            const bool kana = c0 == 0xe3 && (c1 == 0x81 || c1 == 0x82 || c1 == 0x83);
            const bool kanji = c0 >= 0xe4 && c0 <= 0xe9;
            EXPECT_FALSE(kana || kanji) << "id " << id << ": " << en;
        }
    }
}

TEST(GameTexts, EnglishHeadingsBeginWithNoSquare) {
    for (int id = 0; id < kTextCount; ++id) {
        const std::string en = text::ToUtf8(TextIn(static_cast<TextId>(id), Language::kEnglish));
        EXPECT_NE(en.rfind("■", 0), 0u) << "id " << id << ": " << en;
    }
}

TEST(GameTexts, TheSettingsRecordsLanguageChoosesTheText) {
    SystemData settings;
    FillDefaultSystemData(settings);
    EXPECT_EQ(offsetof(SystemData, language), 6614u);
    EXPECT_EQ(settings.language, 0);  // every old file reads as Japanese
    SystemData* before = systemData;
    systemData = &settings;
    EXPECT_STREQ(text::ToUtf8(Tx(kTxHeadOptions)).c_str(), "■構成");
    settings.language = 1;
    EXPECT_STREQ(Tx(kTxHeadOptions), "Options");
    settings.language = 2;
    EXPECT_STREQ(text::ToUtf8(Tx(kTxHeadOptions)).c_str(), "■構成");
    systemData = nullptr;
    EXPECT_STREQ(text::ToUtf8(Tx(kTxHeadOptions)).c_str(), "■構成");
    systemData = before;
}

TEST(GameTexts, AnOddLanguageInTheFileIsLoggedAndKept) {
    SystemData settings;
    FillDefaultSystemData(settings);
    settings.language = 9;
    const auto file = EncodeSystemData(settings, 17);
    SystemData read;
    FillDefaultSystemData(read);
    const std::string log = LoggedBy([&] { DecodeSystemData(file, read, "System.qkrn"); });
    EXPECT_EQ(read.language, 9);
    EXPECT_NE(log.find("odd language 9"), std::string::npos) << log;
}

TEST(GameTexts, EnglishPicturesLieInAnEnFolderUnderImg) {
    SystemData settings;
    FillDefaultSystemData(settings);
    SystemData* before = systemData;
    systemData = &settings;
    struct Case {
        const char* path;
        const char* english;
    };
    const Case cases[] = {
        {"data\\img\\System\\ED\\ED_Text0.png", "data\\img\\en\\System\\ED\\ED_Text0.png"},
        {"Data/Img/System/TitleStr.png", "Data/Img/en/System/TitleStr.png"},
        {"data\\image\\x.png", "data\\image\\x.png"},  // not an img folder
        {"data\\imgs\\x.png", "data\\imgs\\x.png"},
    };
    for (const Case& c : cases) {
        settings.language = 0;
        EXPECT_EQ(LanguagePicture(c.path), c.path);
        settings.language = 1;
        EXPECT_EQ(LanguagePicture(c.path), c.english);
    }
    systemData = before;
}

// Every shown text, in each language, measured with the game's own font on
// the SDL backend, against the width its place leaves it; the help lines
// against the screen's right edge.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "app/game_texts.h"
#include "app/input.h"
#include "app/platform/font.h"
#include "app/platform/sdl/sdl_backend.h"
#include "app/platform/text.h"
#include "app/system_data.h"
#include "scenes/help_line.h"

namespace {

// The widest values a format is drawn with, one per conversion, as UTF-8.
const std::map<TextId, std::vector<std::string>>& WidestValues() {
    // Built once, at the first call. Expand hands the values out by position, so they stand in the
    // order of the format's conversions: kTxCardTime gets 999 first, then 99. A text without an
    // entry is measured as it stands.
    static const std::map<TextId, std::vector<std::string>> values = {
        {kTxTries, {"9999"}},
        {kTxClears, {"9999"}},
        {kTxContinues, {"9999"}},
        {kTxRecordsHeading, {"Lunatic"}},
        {kTxPlayTime, {"9999", "59", "59"}},
        {kTxRank, {"10"}},
        {kTxPercent, {"9,999"}},
        {kTxRecordDate, {"2088", "12", "28", "20", "58"}},
        {kTxAchievementLine, {"Twilight", "Conquer the Bloom card of chapter 1's boss."}},
        {kTxBinding, {"Start", "Num Enter"}},
        {kTxReplayName, {"ＷＷＷＷＷＷＷＷＷＷ"}},
        {kTxReplayDifficulty, {"Release - Lunatic"}},
        {kTxReplayDate, {"2088-12-28  20:58"}},
        {kTxReplayScore, {"9,999,999,999"}},
        {kTxReplayBattleTime, {"99:59.98"}},
        {kTxReplayBattleCount, {"9,999"}},
        {kTxResultsOf, {"ＷＷＷＷＷＷＷＷＷＷ"}},
        {kTxBattleClock, {"99", "59", "98"}},
        {kTxHudHeader, {"Release - Lunatic"}},
        {kTxHudAbsorbed, {"999,999"}},
        {kTxHudSakura, {"999,999"}},
        {kTxHudDestroyed, {"999,999"}},
        {kTxHudReleases, {"999,999"}},
        {kTxHudSpringRate, {"99,999"}},
        {kTxHudLives, {"99"}},
        {kTxSeconds, {"9999"}},
        {kTxPoints, {"9999"}},
        {kTxReplayDamaged, {"cut short before its first chapter"}},
        {kTxReplayCutIn, {"Chapter 1"}},
        {kTxReplayCutAfter, {"Chapter 1"}},
        {kTxHeadCardPractice, {"Lunatic"}},
        {kTxCardTally, {"9999", "9999"}},
        {kTxCardTime, {"999", "99"}},
        {kTxCardSoFar, {"9999 / 9999"}},
        {kTxReplayCard, {"Sinking Sign \"Dawn at the Bottom of the Earth\""}},
    };
    return values;
}

// `format` (UTF-8) with its conversions replaced by `values` in order.
std::string Expand(const std::string& format, const std::vector<std::string>& values) {
    // Literal characters are copied; a conversion takes the next value as it is, whatever width or
    // flags it asks for, or a question mark once the values run out. "%s: %d" with Start and 7
    // gives "Start: 7".
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        size_t end = i + 1;
        // Skips flags, width and precision: in %02d the scan passes 0 and 2 and stops on d. The
        // first letter ends the conversion, so the formats must use conversions of a single
        // letter.
        while (end < format.size() && !std::isalpha(static_cast<unsigned char>(format[end])) && format[end] != '%')
            ++end;
        // A doubled percent sign is a literal one and uses up no value. If end has reached the
        // size, the string yields a null character here, which takes the other branch.
        if (format[end] == '%')
            out += '%';
        else
            out += next < values.size() ? values[next++] : "?";
        i = end;
    }
    return out;
}

// Measures without a window: a software renderer draws into a surface in memory, and SetUp fills
// the handles of the game's global font table, which Width and both tests use.
class TextFit : public ::testing::Test {
protected:
    // A failed ASSERT in here skips the test's body, but TearDown still runs.
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        screen_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(screen_, nullptr);
        plat::sdl::State().renderer = SDL_CreateSoftwareRenderer(screen_);
        ASSERT_NE(plat::sdl::State().renderer, nullptr);
        ASSERT_TRUE(plat::AddFontFile(ZELTAVO_TEST_DATA_DIR "/data1.qkrn"));
        for (FontEntry& font : fonts) {
            font.handle = plat::CreateFont("", font.size, 1, true);
            ASSERT_GE(font.handle, 0);
        }
    }
    // The renderer goes before the surface it draws into. The backend's state outlives the test,
    // so its pointer is cleared rather than left at a destroyed renderer.
    void TearDown() override {
        for (FontEntry& font : fonts) plat::DeleteFont(font.handle);
        SDL_DestroyRenderer(plat::sdl::State().renderer);
        plat::sdl::State().renderer = nullptr;
        SDL_FreeSurface(screen_);
    }
    // The length handed on is in bytes, not characters: two full-width letters in CP932 count as
    // 4.
    static int Width(const std::string& cp932, FontIndex font) {
        return plat::GetTextWidth(cp932.c_str(), static_cast<int>(cp932.size()), fonts[font].handle);
    }
    SDL_Surface* screen_ = nullptr;
};

TEST_F(TextFit, EveryTextFitsItsPlaceInBothLanguages) {
    int widestEnglish = 0;
    for (int id = 0; id < kTextCount; ++id) {
        const TextId t = static_cast<TextId>(id);
        const TextPlace place = PlaceOf(t);
        for (Language language : {Language::kJapanese, Language::kEnglish}) {
            // The inserted values are UTF-8, so the text is put together in UTF-8 and its lines
            // are turned back into CP932 for measuring.
            std::string shown = text::ToUtf8(TextIn(t, language));
            const auto values = WidestValues().find(t);
            if (values != WidestValues().end()) shown = Expand(shown, values->second);
            // A tab parts a label from its value, each in a column of its own.
            std::replace(shown.begin(), shown.end(), '\t', ' ');
            // A line break puts the rest on a line of its own.
            int width = 0;
            // "ab\ncd" has 5 bytes and gives the pieces 0 to 2 and 3 to 5; then start is 6 and the
            // loop ends. Where no break is left, find returns npos and the size takes its place.
            // An empty text still gets one pass.
            for (size_t start = 0; start <= shown.size();) {
                const size_t end = std::min(shown.find('\n', start), shown.size());
                width = std::max(width, Width(text::ToCp932(shown.substr(start, end - start)), place.font));
                start = end + 1;
            }
            EXPECT_LE(width, place.box) << "id " << id << " \"" << shown << "\" at " << fonts[place.font].size << " px";
            // An empty text would pass the upper limit, so a width of 0 counts as a failure.
            EXPECT_GT(width, 0) << "id " << id;
            if (language == Language::kEnglish) widestEnglish = std::max(widestEnglish, width);
        }
    }
    EXPECT_GT(widestEnglish, 400);  // the font really measures
}

TEST_F(TextFit, HelpLinesStayOnTheScreen) {
    input.Reset(true);
    struct Line {
        TextId base, decide, back;
    };
    // One past the last text id, used for a part the line does not have; label turns it into a
    // null pointer.
    constexpr TextId none = kTextCount;
    const Line lines[] = {
        {kTxGameHelp, kTxStart, kTxBack},           {none, kTxStart, kTxBack},
        {kTxHelpItem, kTxStart, kTxBack},           {kTxRecordsHelp, none, kTxBack},
        {kTxAchievementsHelp, none, kTxBack},       {kTxOptionsHelpChange, none, kTxBack},
        {kTxHelpItem, kTxOptionsEnter, kTxBack},    {kTxAssignHelp, none, none},
        {kTxSlowTypeHelp, none, none},              {kTxHelpSelect, kTxResetLabel, none},
        {kTxReplayHelp, kTxDecide, kTxBack},        {kTxHelpSelect, kTxReplayWatch, kTxBack},
        {kTxNameHelp, kTxDecide, kTxNameErase},     {kTxHelpSelect, kTxDecide, none},
        {kTxRecordsCardsHelp, none, kTxBack},       {kTxHelpSelect, kTxStart, kTxBack},
    };
    SystemData settings;
    FillDefaultSystemData(settings);
    SystemData* before = systemData;
    // Tx takes no language, so the language is chosen through the global settings, pointed at a
    // local copy for the length of the test.
    systemData = &settings;
    for (std::uint8_t language : {0, 1}) {
        settings.language = language;
        auto label = [](TextId t) { return t == kTextCount ? nullptr : Tx(t); };
        std::vector<std::string> built;
        for (const Line& l : lines) built.push_back(BuildHelpLine(label(l.base), label(l.decide), label(l.back)));
        // The main menu's also names the rules page's key.
        const std::string menu = Tx(kTxMenuHelp) + HelpPart(Action::switchAttribute, Tx(kTxMenuHowToPlay));
        built.push_back(BuildHelpLine(menu.c_str(), Tx(kTxDecide), Tx(kTxBack)));
        for (const std::string& line : built) {
            const int left = HelpLineLeft(line);
            EXPECT_GE(left, 0) << text::ToUtf8(line);
            EXPECT_LE(left + Width(line, kFont18), 800) << text::ToUtf8(line);
        }
    }
    // Must be reached before settings goes out of scope; the checks above are EXPECTs, which do
    // not leave the test early.
    systemData = before;
}

}  // namespace

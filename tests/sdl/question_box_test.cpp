// The screen question as SDL is given it: the player's words on the
// buttons, Yes on the left on every system (Windows lays SDL's buttons out
// right to left unless told), Return for Yes, Escape for Cancel.
#include <gtest/gtest.h>

#include <string>

#include "app/platform/sdl/sdl_question_box.h"
#include "app/platform/text.h"

namespace {

TEST(QuestionBox, ButtonsInThePlayersWordsFromYesOnTheLeft) {
    const std::string yes = text::ToCp932("はい"), no = text::ToCp932("いいえ"), cancel = text::ToCp932("キャンセル");
    const plat::sdl::QuestionBox box(text::ToCp932("スクリーン設定").c_str(), text::ToCp932("起動しますか？").c_str(),
                                     {yes.c_str(), no.c_str(), cancel.c_str()});
    const SDL_MessageBoxData& data = box.Data();
    EXPECT_STREQ(data.title, "スクリーン設定");
    EXPECT_STREQ(data.message, "起動しますか？");
    EXPECT_NE(data.flags & SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT, 0u);
    EXPECT_EQ(data.flags & SDL_MESSAGEBOX_BUTTONS_RIGHT_TO_LEFT, 0u);
    ASSERT_EQ(data.numbuttons, 3);
    const struct {
        const char* word;
        int code;
        Uint32 flags;
    } expected[] = {{"はい", plat::sdl::kYesCode, SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT},
                    {"いいえ", plat::sdl::kNoCode, 0},
                    {"キャンセル", plat::sdl::kCancelCode, SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(data.buttons[i].text, expected[i].word) << i;
        EXPECT_EQ(data.buttons[i].buttonid, expected[i].code) << i;
        EXPECT_EQ(data.buttons[i].flags, expected[i].flags) << i;
    }
}

}  // namespace

#include "name_scenes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/game_texts.h"
#include "app/platform/input.h"
#include "app/platform/text.h"
#include "app/system_data.h"
#include "boot_scenes.h"
#include "easing.h"
#include "help_line.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "option_scenes.h"
#include "typewriter.h"

namespace {

constexpr int kGridColumns = 17;

// Rows of 17 two-byte characters; "　" is an empty cell that still enters a space.
const char* JapaneseGridRow(int page, int row) {
    static const char* const kGrid[3][5] = {
        {SJ("あかさたなはまやらわがざだばぱぁゃ"), SJ("いきしちにひみ　りゐぎじぢびぴぃゅ"),
         SJ("うくすつぬふむゆるんぐずづぶぷぅょ"), SJ("えけせてねへめ　れ　げぜでべぺぇ　"),
         SJ("おこそとのほもよろ　ごぞどぼぽぉっ")},
        {SJ("アカサタナハマヤラワガザダバパァャ"), SJ("イキシチニヒミ　リヲギジヂビピィュ"),
         SJ("ウクスツヌフムユルングズヅブプゥョ"), SJ("エケセテネヘメ　レ　ゲゼデベペェ　"),
         SJ("オコソトノホモヨロヴゴゾドボポォッ")},
        {SJ("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱ"), SJ("ＲＳＴＵＶＷＸＹＺ　！？＠ー～、。"),
         SJ("ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑ"), SJ("ｒｓｔｕｖｗｘｙｚ　＋－×÷＊％＆"),
         SJ("１２３４５６７８９０＿＜＞＃＄￥※")},
    };
    return kGrid[page][row];
}

// The English page of letters and digits: plain one-byte characters, with
// the marks a Latin name may carry in place of the Japanese ones (no "_":
// it lies below the face's descent, where no glyph is drawn).
const char* GridRow(int page, int row) {
    static const char* const kLatin[5] = {"ABCDEFGHIJKLMNOPQ", "RSTUVWXYZ !?@-',.", "abcdefghijklmnopq",
                                          "rstuvwxyz +=*/%&#", "1234567890~<>()$:"};
    if (page == C_NameEntry::kLatinPage && InEnglish()) return kLatin[row];
    return JapaneseGridRow(page, row);
}

// The character in a column of a row, one or two bytes.
std::string_view Cell(int page, int row, int column) {
    std::string_view rest(GridRow(page, row));
    auto length = [&] { return text::IsLeadByte(static_cast<unsigned char>(rest[0])) ? 2 : 1; };
    for (int c = 0; c < column && !rest.empty(); ++c) rest.remove_prefix(length());
    return rest.empty() ? rest : rest.substr(0, length());
}

const char* Command(int column) {
    static constexpr TextId kCommands[4] = {kTxNamePage, kTxNameUndo, kTxNameCancel, kTxNameDone};
    return Tx(kCommands[column]);
}

// The name cursor shows on one frame in four.
int cursorBlink = 0;

}  // namespace

void C_NameAsk::Update() {
    // counter must pass 120 first, so input during the opening frames is ignored.
    if (counter > 120 && plat::IsAnyInputDown())
        changer->ChangeScene(new C_NameEntry(changer), -1, -1, -1.0, -1, 1);
    ++counter;
}

void C_NameAsk::Draw() {
    const int c = 850 - static_cast<int>(800 * EaseOut5(std::min(counter, 60) / 60.0));
    // The Japanese lines are staggered to centre their own lengths; English
    // lines are centred as they come.
    static constexpr TextId kLines[3] = {kTxNameAsk0, kTxNameAsk1, kTxNameAsk2};
    static constexpr int kJapaneseX[3] = {230, 170, 100};
    for (int i = 0; i < 3; ++i) {
        const char* line = Tx(kLines[i]);
        const int x = InEnglish() ? 350 - MenuTextWidth(line, kFont26) / 2 : kJapaneseX[i];
        DrawMenuText(c + x, 230 + 50 * i, line, kFont26);
    }
}

// In English the grid opens on its page of Latin letters and digits.
C_NameEntry::C_NameEntry(ISceneChanger* changer)
    : C_BaseScene(changer), page_(InEnglish() ? kLatinPage : 0),
      name_(systemData->name, BoundedNameLength(*systemData)) {}

// Saves after cancel as well as confirm, which also stores the progress that Leave sets.
C_NameEntry::~C_NameEntry() { SaveSystemData(*systemData); }

void C_NameEntry::Update() {
    MoveWithUpDown(0, kCommandRow, cursor);
    MoveColumnBetweenRows();
    MoveWithLeftRight(0, columnOnCommands_ ? 3 : kGridColumns - 1, column_);
    if (Pressed(Action::decide)) {
        if (cursor == kCommandRow) {
            RunCommand();
        } else {
            const std::string_view cell = Cell(page_, cursor, column_);
            if (name_.size() + cell.size() <= kMaxNameBytes) name_ += cell;
        }
    }
    if (Pressed(Action::back)) RemoveLastCharacter();
    counter = std::min(counter + 1, 99);
}

// Columns of the grid and of the command row sit under each other roughly.
void C_NameEntry::MoveColumnBetweenRows() {
    const bool onCommands = cursor == kCommandRow;
    if (onCommands == columnOnCommands_) return;
    if (onCommands) {
        // Grid columns 0-3, 4-8, 9-12 and 13-16 go to commands 0 to 3. The way back is not exact:
        // column 7 goes to command 1 and returns to column 5.
        column_ = column_ <= 3 ? 0 : column_ <= 8 ? 1 : column_ <= 12 ? 2 : 3;
    } else {
        static const int kGridColumnOf[4] = {0, 5, 11, 16};
        column_ = kGridColumnOf[column_];
    }
    columnOnCommands_ = onCommands;
}

void C_NameEntry::RunCommand() {
    switch (column_) {
        case 0:
            page_ = (page_ + 1) % 3;
            break;
        case 1:
            RemoveLastCharacter();
            break;
        case 2:
            Leave();
            break;
        default:
            SetPlayerName(*systemData, name_.c_str());
            Leave();
            break;
    }
}

// One character, which is one byte when a damaged settings file left a
// single-byte one at the end.
void C_NameEntry::RemoveLastCharacter() {
    // Walks from the front because the second byte of a CP932 character can look like a lead byte.
    // Three wide characters, 6 bytes, give last = 4; an empty name stays empty.
    size_t last = 0;
    for (size_t i = 0; i < name_.size();) {
        last = i;
        i += text::IsLeadByte(static_cast<unsigned char>(name_[i])) ? 2 : 1;
    }
    name_.resize(last);
}

void C_NameEntry::Leave() {
    if (systemData->progress != 0) {
        changer->ChangeScene(new C_Option(changer), -1, -1, -1.0, -1, 1);
    } else {
        // The first run is over: no name question any more, even without a name.
        systemData->progress = 1;
        changer->ChangeScene(new C_Title(changer), 400, 300, 1.0, 255, 1);
    }
}

void C_NameEntry::Draw() {
    DrawHeading(Tx(kTxHeadName));
    DrawWhiteBox(290, 165, 495, 195, false);
    DrawMenuText(295, 170, name_.c_str(), kFont18);
    // A one-byte letter stands in the middle of its full-width cell.
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            const std::string cell(Cell(page_, r, c));
            DrawMenuText(145 + 30 * c + (18 - MenuTextWidth(cell.c_str(), kFont18)) / 2, 250 + 30 * r, cell.c_str(),
                         kFont18);
        }
    }
    for (int c = 0; c < 4; ++c) DrawMenuText(150 + 150 * c, 400, Command(c), kFont18);

    if (cursorBlink == 3) {
        if (cursor == kCommandRow) {
            // As wide as the Japanese two-character commands, or the word.
            const int right = std::max(188, 152 + MenuTextWidth(Command(column_), kFont18));
            DrawWhiteBox(148 + 150 * column_, 399, right + 150 * column_, 421, true);
        } else {
            DrawWhiteBox(144 + 30 * column_, 250 + 30 * cursor, 164 + 30 * column_, 270 + 30 * cursor, true);
        }
    }
    cursorBlink = (cursorBlink + 1) % 4;

    static constexpr TextId kLines[2] = {kTxNameLine0, kTxNameLine1};
    DrawTypewriterLines(100, 500, TextsOf(kLines).data(), 2, counter);
    DrawHelpLine(Tx(kTxNameHelp), Tx(kTxDecide), Tx(kTxNameErase));
}

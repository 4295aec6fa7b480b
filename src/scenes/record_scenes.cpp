#include "record_scenes.h"

#include <algorithm>
#include <string>

#include "app/difficulty_names.h"
#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/platform/text.h"
#include "app/system_data.h"
#include "app/text_format.h"
#include "help_line.h"
#include "main_menu.h"
#include "menu_draw.h"
#include "menu_input.h"
#include "typewriter.h"

namespace {

std::int64_t ScoreOf(const ScoreEntry& entry) { return (std::int64_t{entry.scoreHigh} << 32) | entry.scoreLow; }

void DrawScoreEntry(const ScoreEntry& entry, int place, int y, int counter) {
    const std::string rank = FormatText(SJ("%d位"), place);
    const std::string score = FormatThousands(ScoreOf(entry));
    const std::string date = FormatRecordDate(entry.date);
    DrawTypewriterRow(y - 20, {50, 100, 350, 500}, {rank.c_str(), entry.name, score.c_str(), date.c_str()},
                      counter);
    DrawWhiteLine(30, y, 780, y);
    DrawWhiteLine(330, y + 30, 780, y + 30);
    DrawWhiteLine(330, y + 30, 300, y);
    const std::string springRate = FormatText(SJ("%s％"), FormatThousands(entry.figure1).c_str());
    const std::string hits = FormatThousands(entry.figure2);
    DrawTypewriterRow(y + 10, {50, 100, 350, 500}, {"", "", springRate.c_str(), hits.c_str()}, counter);
}

struct Achievement {
    const char* name;
    const char* condition;        // when earned
    const char* lockedCondition;  // null: the same
    const char* lines[2];
};

constexpr int kAchievementsWithTexts = 3;

const Achievement& AchievementText(int k) {
    static const Achievement kTexts[kAchievementsWithTexts] = {
        {SJ("幽明"), SJ("第一章をクリアした。"), nullptr,
         {SJ("夜と昼の境を越え、冥き森の奥へと踏み込んだ。"), SJ("蕾はまだ固いが、春の気配は確かにある。")}},
        {SJ("様子"), SJ("第一章をノーミスでクリアした。"), nullptr,
         {SJ("一度も傷を負うことなく、夜の森をまっすぐに駆け抜けた。"),
          SJ("その見事な様子を、木陰から誰かがじっと見つめていた。")}},
        {SJ("宵闇"), SJ("ノクラの弾幕開花宣言を制覇した。"), SJ("第一章ボスの弾幕開花宣言を制覇した。"),
         {SJ("ノクラ「夜は、まだ明けないわ」"), SJ("フェニカ「なら、私が花を咲かせて照らすわ」")}},
    };
    return kTexts[k];
}

bool Earned(int k) { return k < kAchievementsWithTexts && systemData->achievements[k] != 0; }

}  // namespace

void C_History::Update() {
    if (MoveWithLeftRight(0, 2, cursor)) counter = 0;
    MoveWithUpDown(0, 5, firstPlace_);
    if (Pressed(Action::back)) ReturnToMenu(changer, -1.0);
    counter = std::min(counter + 1, 99);
}

void C_History::Draw() {
    const int d = cursor;
    DrawHeading(FormatText(SJ("■戦歴　～%s～"), DifficultyName(d)).c_str());
    DrawHelpLine(SJ("←→：難易度変更　↑↓：順位送り"), nullptr, SJ("戻る"));
    const int seconds = systemData->playTime;
    DrawMenuText(500, 60,
                 FormatText(SJ("総起動時間　%d時間%d分%d秒"), seconds / 3600, seconds % 3600 / 60, seconds % 60)
                     .c_str(),
                 kFont18);

    DrawMenuText(100, 120, SJ("名前"), kFont18);
    DrawMenuText(350, 120, SJ("得点"), kFont18);
    DrawMenuText(500, 120, SJ("時刻"), kFont18);
    DrawMenuText(350, 150, SJ("春率"), kFont18);
    DrawMenuText(500, 150, SJ("被弾回数"), kFont18);
    for (int i = 0; i < 5; ++i) {
        const int k = firstPlace_ + i;
        DrawScoreEntry(systemData->scores[d][k], k + 1, 200 + 60 * i, counter);
    }

    DrawTypewriterString(100, 500, FormatText(SJ("挑戦回数　%d"), systemData->playCounts[d]).c_str(), counter);
    DrawTypewriterString(100, 525, FormatText(SJ("達成回数　%d"), systemData->clearCounts[d]).c_str(), counter);
    DrawTypewriterString(100, 550, FormatText(SJ("継続回数　%d"), systemData->continueCounts[d]).c_str(),
                         counter);
}

C_Archive::C_Archive(ISceneChanger* changer) : C_BaseScene(changer) {
    plat::LoadDividedImage("data\\img\\System\\AchiveIcon.png", kIconCells, 10, 4, 64, 64, icons_);
}

C_Archive::~C_Archive() {
    for (int handle : icons_)
        if (handle != -1) plat::DeleteHandle(handle);
}

void C_Archive::Update() {
    bool moved = MoveWithLeftRight(0, 9, column_);
    if (!moved) moved = MoveWithUpDown(0, 2, row_);
    if (moved) {
        firstLine_ = 0;
        counter = 0;
        cursor = column_ + 10 * row_;
    }
    if (Pressed(Action::back)) ReturnToMenu(changer, -1.0);
    counter = std::min(counter + 1, 999);
}

void C_Archive::Draw() {
    DrawHeading(SJ("■証"));
    DrawHelpLine(SJ("←→↑↓：証選択"), nullptr, SJ("戻る"));
    DrawWhiteLine(75, 140, 725, 140);

    for (int k = 0; k < 30; ++k) {
        const int i = k % 10, r = k / 10;
        const int y = 360 + 72 * r + (i % 2 == 1 ? 36 : 0);
        plat::DrawRotated(120 + 62 * i, y, k == cursor ? 1.5 : 1.0, 0.0, icons_[Earned(k) ? k : kLockedIcon],
                          true);
    }

    const bool earned = Earned(cursor);
    const char* name = earned ? AchievementText(cursor).name : SJ("・・");
    const char* condition = SJ("体験版では解除できません。");
    if (cursor < kAchievementsWithTexts) {
        const Achievement& a = AchievementText(cursor);
        condition = earned || !a.lockedCondition ? a.condition : a.lockedCondition;
    }
    DrawMenuText(100, 110, FormatText(SJ("%s　　　　　%s"), name, condition).c_str(), kFont18);
    if (!earned) return;

    // At most five lines show; the mark below them blinks while more wait.
    const auto& lines = AchievementText(cursor).lines;
    const int lineCount = static_cast<int>(std::size(lines));
    const int shown = std::min(lineCount - firstLine_, 5);
    DrawTypewriterLines(100, 170, lines + firstLine_, shown, counter);
    int bytes = 0;
    for (int j = firstLine_; j < firstLine_ + shown; ++j) bytes += static_cast<int>(std::string(lines[j]).size());
    const bool allShown = 2 * counter >= bytes;
    if (allShown && lineCount - firstLine_ > 5 && counter % 20 < 10)
        plat::DrawTriangle(102, 330, 112, 330, 107, 340, plat::GetColor(255, 255, 255), true);
}

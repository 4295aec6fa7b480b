#pragma once
// The score tables with the play statistics, and the achievements.
#include "task.h"

// "■戦歴": the tables of difficulties 0..2, five places at a time, then a
// page of the card history.
class C_History : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;

private:
    void DrawCardHistory() const;

    int firstPlace_ = 0;  // first place shown, minus 1: 0..5
};

// "■証": thirty icons, the selected one explained. The icon sheet belongs to
// the scene.
class C_Archive : public C_BaseScene {
public:
    explicit C_Archive(ISceneChanger* changer);
    ~C_Archive() override;
    void Update() override;
    void Draw() override;

    static constexpr int kIconCells = 31;
    static constexpr int kLockedIcon = 30;

private:
    int column_ = 0;     // 0..9
    int row_ = 0;        // 0..2
    int firstLine_ = 0;  // first text line shown
    int icons_[kIconCells];
};

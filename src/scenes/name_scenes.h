#pragma once
// The name question of the first run and the name entry grid.
#include <string>

#include "task.h"

// "Tell us your name": any input after two seconds leads to the name entry.
class C_NameAsk : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;
};

// "■名前登録": a grid of characters on three pages (full-width; the English
// letter page one-byte), and the commands "切替", "修正", "中止", "確定".
// Saves the settings when left.
class C_NameEntry : public C_BaseScene {
public:
    explicit C_NameEntry(ISceneChanger* changer);
    ~C_NameEntry() override;
    void Update() override;
    void Draw() override;

    static constexpr int kMaxNameBytes = 20;
    static constexpr int kCommandRow = 5;
    static constexpr int kLatinPage = 2;

private:
    void MoveColumnBetweenRows();
    void RunCommand();
    void RemoveLastCharacter();
    void Leave();

    int column_ = 0;               // 0..16 on the grid, 0..3 on the command row
    bool columnOnCommands_ = false;  // which of the two the column was last used with
    int page_ = 0;                 // 0 hiragana, 1 katakana, 2 letters and digits
    std::string name_;             // CP932
};

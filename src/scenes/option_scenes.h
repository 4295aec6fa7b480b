#pragma once
// The options and the key assignment.
#include "task.h"

// "■構成": volumes, screen mode, frame-rate display, and the way to the key
// assignment and the name entry. A new screen mode is applied when the scene
// is left; the settings are saved when it is destroyed.
class C_Option : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    ~C_Option() override;
    void Update() override;
    void Draw() override;

private:
    void ChangeSetting();
};

// "■操作設定": rows 0..7 take whatever key or button is down at once, once
// the decide that opened the scene has been let go.
class C_OptionConfig : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;

private:
    bool heldSinceOpening_ = true;
};

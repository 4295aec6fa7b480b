#pragma once
// The boot splash and the title.
#include "task.h"

// One picture fading in and out; then the title, or the name question on the
// first run. The title music starts either way.
class C_WeakUp : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
    void Draw() override;
    // The picture as the first frame shows it, drawn before the scene runs:
    // it stands on the screen while the game loads.
    static void DrawFirstLook();

private:
    static constexpr int kFadeStep = 5;
    static void DrawAt(int opacity);
    int opacity_ = 0;
};

// The title is the menu background at scale 1.0; it draws nothing itself.
class C_Title : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
    void Update() override;
};

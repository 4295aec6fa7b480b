#pragma once
// The scene classes: every screen outside the raw play field is a scene.

class Task {
public:
    virtual ~Task() = default;
    virtual void Initialize() {}
    virtual void Finalize() {}
    virtual void Update() {}
    virtual void Draw() {}
};

class C_BaseScene;

// The only way a scene asks for another: the switch happens at the start of
// the next frame.
class ISceneChanger {
public:
    virtual ~ISceneChanger() = default;
    // x, y = -1 keep the position, scale -1.0 keeps it, alpha -1 keeps it.
    virtual void ChangeScene(C_BaseScene* scene, int x, int y, double scale, int alpha,
                             unsigned char backgroundOn) = 0;
    // kind: the play mode (0 main game, 1 practice, 2 special, 3 release battle, 4 purple wing).
    virtual void RequestGameStart(int kind, int stage, int replaySlot) = 0;
    // A scene over the play field; alpha -1 and state -1 keep what is there.
    virtual void OpenOverlay(C_BaseScene* scene, int alpha, int state) = 0;
};

class C_BaseScene : public Task {
public:
    explicit C_BaseScene(ISceneChanger* changer) : changer(changer) {}

protected:
    ISceneChanger* changer;
    int cursor = 0;
    int counter = 0;
};

// The placeholder shown while a transition runs.
class C_Dummy : public C_BaseScene {
public:
    using C_BaseScene::C_BaseScene;
};

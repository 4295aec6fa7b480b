#pragma once
// The base classes of every game object. An object is drawn on one of 14
// layers; a derived class picks its behaviour through routines set at spawn.

class StateHash;

// A hit area: a circle of radius w when h is 0, else a box of half-sizes w × h.
struct HitArea {
    int w = 0;
    int h = 0;
};

class C_ObjProcess {
public:
    virtual ~C_ObjProcess() = default;
    // One frame; false asks to be dropped from the process list.
    virtual bool Update() = 0;
    virtual void Draw() = 0;
    // Back to the dead initial state; also the first step of every setup.
    virtual void Kill() = 0;
    // Adds every field that decides how the game goes on to the state
    // digest; each class adds its own fields after its base's.
    virtual void HashState(StateHash& h) const;

    int layer = 0;  // 0..13, lower layers are drawn first
};

class C_ObjBase : public C_ObjProcess {
public:
    virtual void Stop();
    // Advances the cell animation; true on the frame the cycle wraps.
    virtual bool StepAnimation();

    void HashState(StateHash& h) const override;
    HitArea Hit() const { return {hitW, hitH}; }

    bool alive = false;
    bool* anchorAlive = &alive;  // the alive flag this object depends on
    int slotIndex = 0;
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double* anchorX = &x;  // the position an attached object follows
    double* anchorY = &y;
    double speed = 0;
    double angle = 0;  // degrees, 0 right, 90 down
    double aux1 = 0, aux2 = 0;  // free for the derived classes
    int hitW = 0;
    int hitH = 0;  // 0: the hit area is a circle of radius hitW
    int age = 0;
    int graceFrames = 0;  // while age <= graceFrames, leaving the field is no death
    int imageRow = 0;
    int blendParam = 0;
    int brightness = 0;
    int blendMode = 0;
    int color = 0;  // colour row of the image; the attribute of shots
    double scale = 1.0;
    int animCell = 0;
    int animCells = 0;  // 0: not animated
    int animCounter = 0;
    int animWait = 1;  // extra frames per cell
    int hitFlag = 0;   // set by another object's collision pass, cleared by the own update
    int baseColor = 2;
};

// Another object as a field of this one: its layer and slot, or a mark for none.
void HashObjectRef(StateHash& h, const C_ObjBase* object);

// Every Kill starts here: the dead state, anchored to itself.
void ResetObjBase(C_ObjBase& object);
// Kill, then a live object at (x, y) moving along `angle` at `speed`, with the
// hit area of its image row at `scale`.
void SetupObject(C_ObjBase& object, int slotIndex, int imageRow, int color, int blendParam, int blendMode,
                 double x, double y, double angle, double speed, double scale);
// The object's cell of its image row, centred on its position.
void DrawSprite(const C_ObjBase& object, double scaleFactor, double angleDegrees);

#pragma once
// The 3-D camera, projection, fog and point light behind the play field: one
// global record, moved by the stage script and stepped once per game frame.

class StateHash;

// A point that can glide: a move spreads the way to its goal over n frames.
class C_CamData {
public:
    virtual ~C_CamData() = default;
    // Every field 0.
    virtual void Reset();
    // One step of a running move.
    virtual void Step();

    float x = 0, y = 0, z = 0;
    int framesLeft = 0;
    float dx = 0, dy = 0, dz = 0;
};

struct Camera3DState {
    C_CamData eye, target, up;
    float near = 100, far = 2500;
    bool fogOn = true;
    float fogColour[3] = {};  // red, green, blue 0..255
    float fogStart = 1000, fogEnd = 1500;
    float lightPos[3] = {};
    C_CamData lightAtten;  // the three attenuation factors as x, y, z
    float lightRange = 0;
};

extern Camera3DState Camera3D;

// Program start, every world reset and stage frame 0.
void ResetCamera3D();
// Adds every field of the camera record to the state digest.
void HashCamera3D(StateHash& h);
// After a window mode change: everything again from the record.
void ApplyCamera3D();
// Once per game frame, after the objects' update.
void UpdateCamera3D();

// Store the point (a running move goes on from there) and apply the camera.
void SetCameraEye(float x, float y, float z);
void SetCameraTarget(float x, float y, float z);
void SetCameraUp(float x, float y, float z);
// The point arrives at (x, y, z) after n game frames.
void MoveCameraEye(float x, float y, float z, int n);
void MoveCameraTarget(float x, float y, float z, int n);
void MoveCameraUp(float x, float y, float z, int n);

void SetLightRange(float range);
void SetLightAttenuation(float a0, float a1, float a2);
// The factors arrive after n game frames; the first step is this frame's update.
void MoveLightAttenuation(float a0, float a1, float a2, int n);
void SetLightPosition(float x, float y, float z);

void SetCameraNearFar(float near, float far);
void SetFogOn(bool on);
void SetFogColour(float r, float g, float b);
void SetFogStartEnd(float start, float end);

#pragma once
// 3-D models: a file is loaded once, then copied per scene object; every
// handle has its own position, rotation and opacity over a shared mesh.
#include <memory>
#include <string>

#include "mqo_model.h"

namespace plat {

// -1 when the file is missing, or is not a usable model (one log line says why).
int LoadModel(const char* path);
// A new handle with the source's mesh, position, rotation and opacity; -1 for
// an unknown handle.
int DuplicateModel(int handle);
void DeleteModel(int handle);
void SetModelPosition(int handle, float x, float y, float z);
void SetModelRotation(int handle, float x, float y, float z);  // radians about x, y, z
void SetModelOpacity(int handle, float opacity);               // clamped to 0..1

struct ModelInstance {
    std::shared_ptr<const MqoModel> mesh;
    std::string folder;  // game path of the model's folder, where its textures lie
    float position[3] = {};
    float rotation[3] = {};
    float opacity = 1;
};

// What the renderer draws for a handle; nullptr for an unknown or deleted one.
const ModelInstance* FindModel(int handle);

}  // namespace plat

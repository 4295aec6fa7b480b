// Model handles of both backends: parsed meshes and per-copy placement.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "archive.h"
#include "log.h"
#include "model.h"

namespace plat {

namespace {

// The game's models are a few hundred kilobytes; anything far larger is not one of them.
constexpr size_t kMaxModelFileBytes = 16u << 20;

// A handle is an index into `models`. Deleting empties the slot but keeps it, so other handles
// stay valid, and lists it once in freeHandles.
struct Store {
    std::vector<std::optional<ModelInstance>> models{1};  // handle 0 is never given out
    std::vector<int> freeHandles;
};

Store& Models() {
    static Store store;
    return store;
}

// Zero, negative, too large and deleted handles give nullptr. The pointer holds only until the
// next Add, which may move the vector's storage.
ModelInstance* Find(int handle) {
    auto& models = Models().models;
    if (handle <= 0 || handle >= static_cast<int>(models.size()) || !models[handle]) return nullptr;
    return &*models[handle];
}

// Reuses the handle freed last: after deleting 2 and then 5, the next model gets 5. A handle kept
// after its deletion can therefore come to name another model.
int Add(ModelInstance model) {
    Store& s = Models();
    if (!s.freeHandles.empty()) {
        const int handle = s.freeHandles.back();
        s.freeHandles.pop_back();
        s.models[handle] = std::move(model);
        return handle;
    }
    s.models.push_back(std::move(model));
    return static_cast<int>(s.models.size()) - 1;
}

// Keeps the slash, so "data/a.mqo" gives "data/". A bare file name gives an empty folder.
std::string FolderOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace

int LoadModel(const char* path) {
    std::vector<std::uint8_t> file;
    if (!path || !ReadGameFile(path, file)) return -1;
    if (file.size() > kMaxModelFileBytes) {
        Log("%s: too large for a model (%zu bytes)", path, file.size());
        return -1;
    }
    auto mesh = std::make_shared<MqoModel>();
    std::string error;
    if (!ParseMqo(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), *mesh, error)) {
        Log("%s: not a usable model: %s", path, error.c_str());
        return -1;
    }
    ModelInstance model;
    model.mesh = std::move(mesh);
    model.folder = FolderOf(path);
    return Add(std::move(model));
}

int DuplicateModel(int handle) {
    const ModelInstance* source = Find(handle);
    // Add takes its parameter by value, so the copy is complete before push_back can move the
    // vector that `source` points into.
    return source ? Add(*source) : -1;
}

void DeleteModel(int handle) {
    // Also stops a second delete from listing the handle twice, which would give it to two models.
    if (!Find(handle)) return;
    Models().models[handle].reset();
    Models().freeHandles.push_back(handle);
}

void SetModelPosition(int handle, float x, float y, float z) {
    if (ModelInstance* model = Find(handle)) {
        model->position[0] = x;
        model->position[1] = y;
        model->position[2] = z;
    }
}

void SetModelRotation(int handle, float x, float y, float z) {
    if (ModelInstance* model = Find(handle)) {
        model->rotation[0] = x;
        model->rotation[1] = y;
        model->rotation[2] = z;
    }
}

void SetModelOpacity(int handle, float opacity) {
    // fmin and fmax ignore a NaN operand, so a NaN opacity becomes 1.
    if (ModelInstance* model = Find(handle)) model->opacity = std::fmax(0.0f, std::fmin(1.0f, opacity));
}

const ModelInstance* FindModel(int handle) { return Find(handle); }

}  // namespace plat

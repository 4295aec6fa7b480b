/*
 * Keeps one model handle per background slot, loading them in one go and handing them out by slot
 * number with a range check.
 */
#include "models.h"

#include "app/platform/model.h"

namespace {

constexpr const char* kFiles[kModelSlots] = {
    nullptr,
    "data\\model\\Kumo1.mqo",
    "data\\model\\Kumo2.mqo",
    "data\\model\\kumo_Blend.mqo",
    "data\\model\\doom.mqo",
    "data\\model\\mori.mqo",
    "data\\model\\mori2.mqo",
    "data\\model\\cloud_Pipe.mqo",
    "data\\model\\cloud_Pipe2.mqo",
    "data\\model\\cloud_Pipe3.mqo",
};

int handles[kModelSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

}  // namespace

void LoadModels() {
    for (int slot = 1; slot < kModelSlots; ++slot) {
        // A handle taken from LoadedModel before a reload is deleted here and must be fetched
        // again.
        plat::DeleteModel(handles[slot]);
        handles[slot] = plat::LoadModel(kFiles[slot]);
    }
}

int LoadedModel(int slot) { return slot >= 0 && slot < kModelSlots ? handles[slot] : -1; }

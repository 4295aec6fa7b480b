#pragma once
// The one ordered list of live objects: updated in registration order, drawn
// layer by layer inside the play field.
#include <cstddef>

#include "obj_base.h"

constexpr int kLayers = 14;

// Every spawn ends here.
void RegisterProcess(C_ObjProcess* object);
// Each object's Update in list order; an object answering false leaves the
// list. Objects registered during the pass are updated in the same pass.
void UpdateAllProcesses();
// Layers 0..13, each in list order, clipped to the play field.
void DrawAllProcesses();
// Kills every listed object and empties the list; its capacity stays.
void ClearAllProcesses();

int ProcessCount();
C_ObjProcess* ProcessAt(int index);
// Grows only when more objects live at once than ever before.
std::size_t ProcessCapacity();

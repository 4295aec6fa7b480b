#pragma once
// The 3-D models of the backgrounds, in slots 1..9; scene objects draw copies.

constexpr int kModelSlots = 10;  // slot 0 stays empty

// (Re)loads every slot; a file that cannot be loaded leaves its slot at -1.
void LoadModels();
// The model handle of a slot; -1 for an empty or unknown slot.
int LoadedModel(int slot);

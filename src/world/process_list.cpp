#include "process_list.h"

#include <algorithm>
#include <vector>

#include "app/platform/draw.h"
#include "object_helpers.h"

namespace {

// Room for every pool full at once, so play never has to grow the list.
constexpr std::size_t kReservedEntries = 8192;
constexpr std::size_t kPrefetchAhead = 6;
constexpr int kPrefetchLines = 5;  // a bullet or laser piece

std::vector<C_ObjProcess*>& Entries() {
    static std::vector<C_ObjProcess*> entries = [] {
        std::vector<C_ObjProcess*> list;
        list.reserve(kReservedEntries);
        return list;
    }();
    return entries;
}

}  // namespace

void RegisterProcess(C_ObjProcess* object) { Entries().push_back(object); }

void UpdateAllProcesses() {
    // Kept entries move down over the dropped ones as the pass goes; the
    // order is that of erasing each dropped entry on the spot, without the
    // quadratic cost. The length is read anew after every call.
    std::vector<C_ObjProcess*>& entries = Entries();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Objects lie wherever their pools put them: ask for the next ones early.
        if (i + kPrefetchAhead < entries.size()) {
            const char* next = reinterpret_cast<const char*>(entries[i + kPrefetchAhead]);
            for (int line = 0; line < kPrefetchLines; ++line) __builtin_prefetch(next + 64 * line);
        }
        C_ObjProcess* object = entries[i];
        if (object->Update()) entries[kept++] = object;
    }
    entries.resize(kept);
}

void DrawAllProcesses() {
    // One walk over the list instead of one per layer: a stable counting sort
    // by layer keeps the list's order inside each layer. Objects on no layer
    // are not drawn.
    static std::vector<C_ObjProcess*> sorted(kReservedEntries);
    const std::vector<C_ObjProcess*>& entries = Entries();
    if (sorted.size() < entries.size()) sorted.resize(entries.size());
    int start[kLayers + 1] = {};
    for (const C_ObjProcess* object : entries)
        if (object->layer >= 0 && object->layer < kLayers) ++start[object->layer + 1];
    for (int layer = 0; layer < kLayers; ++layer) start[layer + 1] += start[layer];
    int next[kLayers];
    std::copy(start, start + kLayers, next);
    for (C_ObjProcess* object : entries)
        if (object->layer >= 0 && object->layer < kLayers) sorted[next[object->layer]++] = object;

    plat::SetClipArea(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom);
    for (int i = 0; i < start[kLayers]; ++i) sorted[i]->Draw();
    plat::SetClipArea(0, 0, 800, 600);
}

void ClearAllProcesses() {
    std::vector<C_ObjProcess*>& entries = Entries();
    while (!entries.empty()) {
        entries.back()->Kill();
        entries.pop_back();
    }
}

int ProcessCount() { return static_cast<int>(Entries().size()); }
C_ObjProcess* ProcessAt(int index) { return Entries()[index]; }
std::size_t ProcessCapacity() { return Entries().capacity(); }

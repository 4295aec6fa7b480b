#pragma once
// The enemies and bosses a release can aim at, nearest first. Built anew for
// each release from what the enemy manager and the boss framework list.
#include <array>

#include "obj_base.h"

class TargetList {
public:
    static constexpr int kCapacity = 250 + 3;  // every enemy and boss at once

    // Empty, measuring from (x, y).
    void Begin(double fromX, double fromY);
    // Ordered by squared distance; equal distances keep the order of adding.
    void Add(C_ObjBase* target);

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    C_ObjBase* operator[](int i) const { return entries_[i].target; }

private:
    struct Entry {
        double key;
        C_ObjBase* target;
    };
    std::array<Entry, kCapacity> entries_{};
    int count_ = 0;
    double fromX_ = 0, fromY_ = 0;
};

// The enemies in pool order, then the bosses, around (x, y).
void BuildTargetList(TargetList& list, double x, double y);

#pragma once
// A pool of objects of one kind: a fixed array of slots stored by value,
// allocated with the program and never grown. A slot is free while its object
// is dead.
#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>

template <typename T, int N>
class C_MasterBase {
public:
    static constexpr int capacity = N;

    // A free slot, searched once round from the cursor; -1 when all are alive.
    // The slot is marked for the live scans, as whoever asked will fill it.
    int FindFreeSlot() {
        int c = cursor, end = capacity, start = c;
        while (c < end) {
            if (!IsAlive(c)) {
                cursor = c + 1 >= capacity ? 0 : c + 1;
                MarkSpawned(c);
                return c;
            }
            if (start > 0 && c == end - 1) {
                end = start;
                start = 0;
                c = -1;
            }
            ++c;
            cursor = c;
        }
        if (c >= capacity) cursor = 0;
        return -1;
    }

    virtual bool IsAlive(int i) const {
        if constexpr (std::is_pointer_v<T>)
            return slots[i] != nullptr && slots[i]->alive;
        else
            return slots[i].alive;
    }

    // Scans that look only at live objects visit the slots spawns have
    // marked, in slot order; a slot found dead is unmarked. A slot marked
    // during a scan, ahead of it, is still reached. FindFreeSlot marks every
    // slot it hands out; a slot made alive any other way must be marked here.
    void MarkSpawned(int slot) { maybeAlive_[slot / 64] |= std::uint64_t{1} << (slot % 64); }
    template <typename Visit>
    void ForEachAlive(Visit visit) {
        static_assert(!std::is_pointer_v<T>);
        for (int w = 0; w < kWords; ++w) {
            for (int b = 0; b < 64;) {
                const std::uint64_t ahead = maybeAlive_[w] >> b;  // read anew: a visit may spawn
                if (ahead == 0) break;
                b += __builtin_ctzll(ahead);
                T& object = slots[64 * w + b];
                if (object.alive)
                    visit(object);
                else
                    maybeAlive_[w] &= ~(std::uint64_t{1} << b);
                ++b;
            }
        }
    }

    // Back to the pool of a fresh program: every object dead and reset, the
    // search from slot 0, nothing marked. Slot order decides some collision
    // passes, so a game must not inherit the slots the last one left.
    void Empty() {
        if constexpr (!std::is_pointer_v<T>)
            for (T& object : slots) object.Kill();
        cursor = 0;
        std::fill(std::begin(maybeAlive_), std::end(maybeAlive_), std::uint64_t{0});
    }

    int cursor = 0;
    std::array<T, N> slots{};

protected:
    C_MasterBase() = default;
    ~C_MasterBase() = default;

private:
    static constexpr int kWords = (N + 63) / 64;
    std::uint64_t maybeAlive_[kWords] = {};
};

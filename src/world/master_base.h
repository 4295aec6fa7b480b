#pragma once
// A pool of objects of one kind: a fixed array of slots stored by value,
// allocated with the program and never grown. A slot is free while its object
// is dead.
#include <array>
#include <type_traits>

template <typename T, int N>
class C_MasterBase {
public:
    static constexpr int capacity = N;

    // A free slot, searched once round from the cursor; -1 when all are alive.
    int FindFreeSlot() {
        int c = cursor, end = capacity, start = c;
        while (c < end) {
            if (!IsAlive(c)) {
                cursor = c + 1 >= capacity ? 0 : c + 1;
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

    int cursor = 0;
    std::array<T, N> slots{};

protected:
    C_MasterBase() = default;
    ~C_MasterBase() = default;
};

#pragma once
// The running fingerprint every piece of game state adds itself to: values
// by their bytes (FNV-1a), so that two runs agree only when every figure
// agrees bit for bit, on any CPU.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>  // for the braced lists callers add in a loop
#include <limits>
#include <type_traits>

class StateHash {
public:
    template <typename T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    void Add(T value) {
        AddBytes(&value, sizeof value);
    }
    // A NaN counts as one value: x86 and arm64 make NaNs of other bits.
    void Add(double value) {
        if (std::isnan(value)) value = std::numeric_limits<double>::quiet_NaN();
        AddBytes(&value, sizeof value);
    }
    void Add(float value) {
        if (std::isnan(value)) value = std::numeric_limits<float>::quiet_NaN();
        AddBytes(&value, sizeof value);
    }
    template <typename T, std::size_t N>
    void Add(const T (&values)[N]) {
        for (const T& v : values) Add(v);
    }
    // Only whether a routine or pointer is set: addresses differ between
    // runs and builds.
    template <typename P>
    void AddSet(P pointer) {
        Add(pointer != nullptr);
    }
    // What a pointer shows, or a mark for null.
    template <typename T>
    void AddPointee(const T* pointer) {
        Add(pointer != nullptr);
        if (pointer) Add(*pointer);
    }

    std::uint64_t Value() const { return hash_; }

private:
    void AddBytes(const void* data, std::size_t size) {
        unsigned char bytes[sizeof(double)];
        std::memcpy(bytes, data, size);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

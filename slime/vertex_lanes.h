#pragma once
// Four vertices at a time for the deformer's loops over the whole mesh: four floats or four ints
// in one register (SSE on x86, NEON on ARM), and the shuffles that take four vertices of a
// glm::vec3 array apart and put them back. Each lane computes exactly what the one-vertex code
// does, so the results do not depend on which of the two ran.
#include <cstdint>
#include <cstring>
#include <glm/vec3.hpp>

namespace slime::lanes {

using Floats = float __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));

// The twelve floats of vertices i .. i + 3, as they lie in memory.
struct Four {
    Floats a, b, c;

    static Four Load(const glm::vec3* v) {
        Four f;
        std::memcpy(&f, v, sizeof(f));
        return f;
    }
    void Store(glm::vec3* v) const { std::memcpy(v, this, sizeof(*this)); }

    Floats x() const {
        return __builtin_shufflevector(__builtin_shufflevector(a, b, 0, 3, 6, 6), c, 0, 1, 2, 5);
    }
    Floats y() const {
        return __builtin_shufflevector(__builtin_shufflevector(a, b, 1, 4, 7, 7), c, 0, 1, 2, 6);
    }
};
static_assert(sizeof(Four) == 4 * sizeof(glm::vec3));

inline Four operator+(const Four& p, const Four& q) {
    return {p.a + q.a, p.b + q.b, p.c + q.c};
}
inline Four operator-(const Four& p, const Four& q) {
    return {p.a - q.a, p.b - q.b, p.c - q.c};
}
inline Four operator*(const Four& p, float k) {
    return {p.a * k, p.b * k, p.c * k};
}

// A flag per vertex (all bits set or none) spread over the three floats of each vertex, as
// Four lays them out; `Pick` then takes each float from one Four or the other.
struct FourFlags {
    Ints a, b, c;

    static FourFlags Spread(Ints f) {
        return {__builtin_shufflevector(f, f, 0, 0, 0, 1),
                __builtin_shufflevector(f, f, 1, 1, 2, 2),
                __builtin_shufflevector(f, f, 2, 3, 3, 3)};
    }
    Four Pick(const Four& set, const Four& clear) const {
        return {a ? set.a : clear.a, b ? set.b : clear.b, c ? set.c : clear.c};
    }
};

// All bits set for each of four vertices whose flag is clear.
inline Ints Clear(const uint8_t* flags) {
    return Ints{flags[0], flags[1], flags[2], flags[3]} == 0;
}

inline bool Any(Ints flags) {
    return (flags[0] | flags[1] | flags[2] | flags[3]) != 0;
}

}  // namespace slime::lanes

#pragma once
// Four floats in one register: x, y, z and a spare lane kept at 0. The cloth keeps its
// particles this way so that every particle is one aligned load and store and its arithmetic is
// one instruction for all three axes, on x86 (SSE) and ARM (NEON) alike.
#include <cstring>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine::cloth {

using Float4 = float __attribute__((vector_size(16)));

inline Float4 Load(const glm::vec3& v) {
    return Float4{v.x, v.y, v.z, 0.0f};
}

inline glm::vec3 Store(Float4 v) {
    return {v[0], v[1], v[2]};
}

// The same for a vec3 with another after it in the same array: one 16-byte move, which reads
// or overwrites the next one's x (the spare lane is cleared on the way in).
inline Float4 LoadFollowed(const glm::vec3* v) {
    Float4 f;
    std::memcpy(&f, v, sizeof(f));
    return __builtin_shufflevector(f, Float4{}, 0, 1, 2, 4);
}

inline void StoreFollowed(glm::vec3* v, Float4 f) {
    std::memcpy(v, &f, sizeof(f));
}

inline Float4 Abs(Float4 v) {
    return v < Float4{} ? -v : v;
}

inline Float4 Max(Float4 a, Float4 b) {
    return a > b ? a : b;
}

inline float Dot(Float4 a, Float4 b) {
    const Float4 p = a * b;
    return p[0] + p[1] + p[2];
}

// The linear part of a transform, one column a register: enough to carry offsets and
// directions, which a translation leaves alone.
struct Linear {
    Float4 x, y, z;

    static Linear Of(const glm::mat4& m) {
        return {Float4{m[0][0], m[0][1], m[0][2], 0.0f}, Float4{m[1][0], m[1][1], m[1][2], 0.0f},
                Float4{m[2][0], m[2][1], m[2][2], 0.0f}};
    }
    Float4 operator*(Float4 v) const { return x * v[0] + y * v[1] + z * v[2]; }
};

}  // namespace engine::cloth

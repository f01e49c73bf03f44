#pragma once
// An axis-aligned box given by its centre and half size.
#include <glm/vec3.hpp>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }

    // Grows the box to take in the point (or the other box).
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    // Edges count as inside.
    bool Contains(const glm::vec3& point) const;
    bool Intersects(const Bounds& other) const;
};

}  // namespace engine

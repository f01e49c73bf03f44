/*
 * Builds, grows and tests axis-aligned boxes, going through the corners to grow one; a default box
 * is the origin point, so growing it keeps the origin inside.
 */
#include "engine/render/bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void Bounds::Encapsulate(const glm::vec3& point) {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 lo = min();
    const glm::vec3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Half sizes of 1 and 2 reach 3, so centres exactly 3 apart still touch and count.
    const glm::vec3 d = glm::abs(center - other.center);
    const glm::vec3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

}  // namespace engine

#pragma once
// A rigid placement (position and rotation, no scale): what a physics body can hold. Scale never
// lives in a pose; the shapes bake it in instead.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 Apply(const glm::vec3& point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const {
        return {Apply(inner.position), rotation * inner.rotation};
    }
    Pose Inverse() const {
        const glm::quat back = glm::conjugate(rotation);
        return {back * -position, back};
    }
    glm::mat4 Matrix() const;
    bool IsFinite() const;

    friend bool operator==(const Pose& a, const Pose& b) {
        return a.position == b.position && a.rotation == b.rotation;
    }
};

// The world position and rotation of a transform, parents included.
Pose WorldPose(const Transform& transform);

}  // namespace engine

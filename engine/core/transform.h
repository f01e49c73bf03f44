#pragma once
// Position, rotation and scale of an object relative to its parent. Axes are left-handed: x right,
// y up, z forward; Euler angles are degrees applied z, then x, then y. World values are derived
// from the parent chain on demand, so a parent's non-uniform scale shears its children exactly as
// the full matrices say.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Object;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Object& object() const { return owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    void SetLocalRotation(const glm::quat& r) { localRotation_ = glm::normalize(r); }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    // The world scale as far as a scale can express it (exact without rotated non-uniform parents).
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& worldPosition);
    void SetRotation(const glm::quat& worldRotation);
    void SetEulerAngles(const glm::vec3& degrees);

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    // Directions ignore scale; vectors do not.
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;
    glm::vec3 TransformVector(const glm::vec3& localVector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& worldVector) const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& worldPoint, const glm::vec3& worldAxis, float degrees);
    // Turns forward toward the target; the world up is kept as close as possible.
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

private:
    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine

/*
 * Stores only local position, rotation and scale, and derives world values on demand by walking up
 * the parents. World setters go the other way, converting through the parent into local values.
 * Nothing is cached, so a change to a parent shows in its children at once, at a cost that grows
 * with depth.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/math/euler.h"

namespace engine {

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEulerDegrees(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = FromEulerDegrees(degrees);
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position
// (5,0,0), the point (1,0,0) maps to (7,0,0).
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    // Normalizing keeps rounding errors from building up along the chain.
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return ToEulerDegrees(rotation());
}

// Multiplies scales axis by axis and ignores rotation, so it cannot express the skew of a rotated
// child under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    const Transform* p = parent();
    // Goes through the inverse of the parent's full matrix, which requires that no scale above be
    // zero.
    localPosition_ = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    const Transform* p = parent();
    localRotation_ =
        glm::normalize(p ? glm::inverse(p->rotation()) * worldRotation : worldRotation);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEulerDegrees(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    // Uses rotation alone, so length is kept whatever the scale.
    return rotation() * localDirection;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}
glm::vec3 Transform::TransformVector(const glm::vec3& localVector) const {
    // The zero fourth component drops translation, while scale still applies.
    return glm::vec3(localToWorldMatrix() * glm::vec4(localVector, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& worldVector) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(worldVector, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // In Self space the delta follows the object's own axes but stays in world units, as scale is
    // not applied.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat turn = FromEulerDegrees(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        localRotation_ = glm::normalize(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    // The axis may have any length except zero, which cannot be normalized.
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (space == Space::Self) {
        localRotation_ = glm::normalize(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& worldPoint, const glm::vec3& worldAxis,
                             float degrees) {
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis));
    // The offset from the pivot is turned: at (1,0,0), 90 degrees about Y around the origin leads
    // to (0,0,-1). The rotation below turns the object by the same amount, so it keeps the same
    // side to the pivot.
    SetPosition(worldPoint + turn * (position() - worldPoint));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldTarget - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

}  // namespace engine

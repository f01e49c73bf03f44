#pragma once
// How a collider's own axes land in the frame of the body that carries it. The linear part of
// that map splits into a rotation, which the body holds as the shape's child pose, and a
// remainder (scale, and the shear that a rotated child of a non-uniformly scaled parent gets),
// which is baked into the shape. Only a change of the remainder costs a rebuild, so a part that
// turns under its parent never rebuilds its triangle mesh.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

struct ShapeFrame {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::mat3 remainder{1.0f};  // upper triangular: column i is axis i after the rotation
    // False when an axis collapses (a zero scale) or a value is not finite.
    bool valid = true;
};

ShapeFrame SplitFrame(const glm::mat4& colliderToBody);

// What a collider's frame is split from: two factors whose product maps the collider into its
// body's frame. `below` multiplies the local matrices from the collider up to the body's object,
// so only the collider and the objects in between change it. `above` is the body's object's own
// stretch (its world axes with the body's rotation taken out), which turning or moving the body,
// or anything above it, changes by rounding at most. Comparing the factors rather than their
// product keeps the rounding of a turning tower from passing for a collider that moved.
struct FrameInputs {
    glm::mat4 below{1.0f};
    glm::mat4 above{1.0f};

    glm::mat4 ColliderToBody() const { return above * below; }
};

// bodyStretch: the body's object's `above`; worldToBody: the body's frame seen from the world,
// for a collider that game code has moved out from under the body's object since the body
// gathered it (its `below` then runs up to the world).
FrameInputs InputsFor(const Transform& collider, const Transform& body,
                      const glm::mat4& bodyStretch, const glm::mat4& worldToBody);

// The same frame follows from both: `below` unchanged, `above` within rounding.
bool SameInputs(const FrameInputs& a, const FrameInputs& b);

// Within rounding, so a remainder recomputed from the same transforms never rebuilds a shape.
bool SameRemainder(const glm::mat3& a, const glm::mat3& b);

// How much each collider axis is stretched.
glm::vec3 AxisScales(const glm::mat3& linear);

}  // namespace engine

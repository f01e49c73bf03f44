#pragma once
// A 3-D physics body. Dynamic bodies move under gravity, forces and contacts and write their pose
// back into the transform after every physics step; kinematic bodies follow their transform
// (parents included) and push dynamic bodies out of their way. Every collider on this object and
// its children (down to another Rigidbody) moves with it.
//
// Angular velocities are in degrees per second, like every angle the game sees; forces in newtons
// and torques in newton metres.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>

#include "engine/core/component.h"

namespace engine {

class CollisionBody;
class Physics3D;

enum class ForceMode {
    Force,           // over one physics step: dv = F * dt / m
    Acceleration,    // over one physics step, whatever the mass: dv = a * dt
    Impulse,         // at once: dv = J / m
    VelocityChange,  // at once, whatever the mass: dv = v
};

enum class CollisionDetection {
    Discrete,
    // Sweeps a ball through each step's motion, so a small fast body cannot pass through thin
    // geometry between two steps.
    Continuous,
};

enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    bool isKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Finite and above zero, else refused with a warning (default 1).
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular drag: each step the velocity is divided by (1 + drag * dt). Finite and
    // not negative, else refused (defaults 0 and 0.05).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    CollisionDetection collisionDetection() const { return detection_; }
    void SetCollisionDetection(CollisionDetection detection);

    // Of the centre of mass, in world space. Values that are not finite are refused.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& degreesPerSecond);
    // The middle of the colliders' volume, where forces act and the body turns about.
    glm::vec3 worldCenterOfMass() const;

    // Kinematic bodies take no forces. Anything not finite is refused with a warning.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // The force in the body's own axes.
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // For Acceleration and VelocityChange the torque is in degrees per second (squared).
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `center` (lowered by upwardsModifier, which lifts the push) with
    // `force` at the centre, falling linearly to zero at `radius`; nothing at or beyond it. The
    // distance is measured to the centre of mass. The radius must be above zero.
    void AddExplosionForce(float force, const glm::vec3& center, float radius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Where the body is at the end of the next physics step. A kinematic body moves there
    // during the step (pushing what it meets); a dynamic one is put there.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    bool IsSleeping() const;
    // Stops the body until something touches or pushes it.
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics3D;
    friend class CollisionBody;

    // Made on first use, once the component is on its object.
    CollisionBody& Body();
    void SettingsChanged();
    bool Refused(const glm::vec3& value, const char* what) const;

    std::unique_ptr<CollisionBody> body_;
    Physics3D* physics_ = nullptr;
    uint64_t id_ = 0;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetection detection_ = CollisionDetection::Discrete;
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;
};

}  // namespace engine

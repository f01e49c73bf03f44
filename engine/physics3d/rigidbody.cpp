/*
 * Holds a body's settings in plain fields and passes them to a CollisionBody that is made only
 * when first needed. Setters that end in SettingsChanged update a body that already exists; one
 * made later gets ApplySettings as soon as it is built. Velocity and force calls work on the
 * Bullet body directly and wake it, while MovePosition and MoveRotation only leave a request
 * behind. The component joins Physics3D in OnEnable and leaves it in OnDisable or the destructor.
 */
#include "engine/physics3d/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/vector.h"
#include "engine/physics3d/collision_body.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

// Defined here rather than in the header because unique_ptr needs the complete CollisionBody type
// to destroy body_.
Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Members are destroyed after this runs, so Remove is called while body_ still exists.
    if (physics_) physics_->Remove(*this);
}

CollisionBody& Rigidbody::Body() {
    if (!body_) {
        body_ = std::make_unique<CollisionBody>(CollisionBody::Kind::Rigid, gameObject(), this);
        body_->ApplySettings();
    }
    return *body_;
}

void Rigidbody::SettingsChanged() {
    if (body_) body_->ApplySettings();
}

void Rigidbody::OnEnable() {
    Physics3D::Of(world()).Add(*this);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

bool Rigidbody::Refused(const glm::vec3& value, const char* what) const {
    if (IsFinite(value)) return false;
    log::Warning("Rigidbody on \"" + gameObject().name() + "\": " + what + " " + Describe(value) +
                 " refused: it must be finite");
    return true;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) return;
    useGravity_ = useGravity;
    SettingsChanged();
}

void Rigidbody::SetMass(float mass) {
    if (!IsPositive(mass)) {
        log::Warning("Rigidbody on \"" + gameObject().name() + "\": mass " + Describe(mass) +
                     " refused: it must be finite and above zero");
        return;
    }
    mass_ = mass;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        log::Warning("Rigidbody on \"" + gameObject().name() + "\": drag " + Describe(drag) +
                     " refused: it must be finite and not negative");
        return;
    }
    // Only stored: unlike the mass, drag is not passed on through SettingsChanged.
    drag_ = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!std::isfinite(angularDrag) || angularDrag < 0.0f) {
        log::Warning("Rigidbody on \"" + gameObject().name() + "\": angular drag " +
                     Describe(angularDrag) + " refused: it must be finite and not negative");
        return;
    }
    angularDrag_ = angularDrag;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    SettingsChanged();
}

void Rigidbody::SetCollisionDetection(CollisionDetection detection) {
    detection_ = detection;
    SettingsChanged();
}

glm::vec3 Rigidbody::velocity() const {
    return body_ ? ToGlm(body_->rigid()->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (Refused(velocity, "velocity")) return;
    btRigidBody& body = *Body().rigid();
    // A frozen axis never moves, whoever sets the velocity.
    body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
    // Bullet does not move a sleeping body, and setting a velocity does not wake it, so it is
    // activated here.
    body.activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? glm::degrees(ToGlm(body_->rigid()->getAngularVelocity())) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& degreesPerSecond) {
    if (Refused(degreesPerSecond, "angular velocity")) return;
    btRigidBody& body = *Body().rigid();
    // Bullet works in radians: 180 degrees per second goes in as about 3.14. The angular factor
    // then scales the spin about each axis.
    body.setAngularVelocity(ToBullet(glm::radians(degreesPerSecond)) * body.getAngularFactor());
    body.activate(true);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    // The offset is turned and moved but not scaled, as a pose has no scale. Without a body the
    // object's own position is used.
    const glm::vec3 local = body_ ? body_->centerOfMass() : glm::vec3(0.0f);
    return transform().position() + transform().rotation() * local;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (Refused(force, "force") || kinematic_) return;
    btRigidBody& body = *Body().rigid();
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying here cancels it: acceleration 10 at mass
            // 2 goes in as force 20 and gives 10 * dt.
            body.applyCentralForce(ToBullet(force * mass_));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            body.applyCentralImpulse(ToBullet(force * mass_));
            break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (Refused(torque, "torque") || kinematic_) return;
    btRigidBody& body = *Body().rigid();
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(ToBullet(torque));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(ToBullet(torque));
            break;
        // These ignore the inertia, so they change the spin directly: by the acceleration over
        // one step, or by the velocity change.
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // The 1 leaves a VelocityChange whole. For Acceleration, 90 degrees per second squared
            // over a step of 0.02 s adds 1.8 degrees per second.
            const float seconds =
                mode == ForceMode::Acceleration ? world().time().fixedDeltaTime : 1.0f;
            const btVector3 change = ToBullet(glm::radians(torque) * seconds);
            body.setAngularVelocity(body.getAngularVelocity() + change * body.getAngularFactor());
            break;
        }
    }
    body.activate(true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& center, float radius,
                                  float upwardsModifier, ForceMode mode) {
    if (!std::isfinite(force) || !IsFinite(center) || !IsPositive(radius) ||
        !std::isfinite(upwardsModifier)) {
        log::Warning("Rigidbody on \"" + gameObject().name() + "\": explosion of " +
                     Describe(force) + " at " + Describe(center) + " over " + Describe(radius) +
                     " refused: it needs finite values and a radius above zero");
        return;
    }
    if (kinematic_) return;
    const glm::vec3 middle = worldCenterOfMass();
    const float distance = glm::length(middle - center);
    // Beyond the radius, 1 - distance / radius would turn negative and reverse the push.
    if (distance >= radius) return;
    // Lowering the centre tilts the push upward, which throws things up and out.
    glm::vec3 away = SafeNormalize(middle - (center - glm::vec3(0.0f, upwardsModifier, 0.0f)));
    // With the centre of mass exactly on the lowered centre there is no direction to take, so the
    // push goes straight up.
    if (away == glm::vec3(0.0f)) away = glm::vec3(0.0f, 1.0f, 0.0f);
    // Force 100 with radius 10 at distance 4 gives 100 * 0.6 = 60, which AddForce then applies
    // according to `mode`.
    AddForce(away * (force * (1.0f - distance / radius)), mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (Refused(position, "position")) return;
    // Only remembered here: the transform and the Bullet body stay as they are, and a second call
    // before the request is used replaces the first.
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (!IsFinite(rotation) || glm::dot(rotation, rotation) < 1e-12f) {
        log::Warning("Rigidbody on \"" + gameObject().name() +
                     "\": rotation refused: it must be finite and not zero");
        return;
    }
    moveRotation_ = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const {
    return body_ && body_->rigid()->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (kinematic_) return;
    btRigidBody& body = *Body().rigid();
    // Cleared first, or the body would carry on with its old motion when woken.
    body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!kinematic_) Body().rigid()->activate(true);
}

}  // namespace engine

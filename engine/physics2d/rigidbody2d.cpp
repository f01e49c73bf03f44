/*
 * Holds a body's settings and passes them, along with velocities and forces, to a Body2D that is
 * made on first need. A setter checks its value, stores it and calls SettingsChanged, which
 * reapplies the settings if the body exists; otherwise Body applies the stored ones when it makes
 * it. Enabling registers the component with Physics2D, and disabling or destroying it takes it
 * out. The Box2D body behind the Body2D can be null, so it is tested before each use.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box2d_units.h"
#include "engine/physics2d/box2d_world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

using box2d_units::FromBox2D;
using box2d_units::ToBox2D;

Rigidbody2D::Rigidbody2D() = default;

// Remove runs while body_ still exists, since members are destroyed after this block.
Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->Remove(*this);
}

Body2D& Rigidbody2D::Body() {
    if (!body_) {
        body_ = std::make_unique<Body2D>(Body2D::Kind::Rigid, gameObject(), this,
                                         *Physics2D::Of(world()).box2d_);
        // Settings stored before this moment take effect here. The argument tells whether the
        // component is registered with physics at present.
        body_->ApplySettings(physics_ != nullptr);
    }
    return *body_;
}

void Rigidbody2D::SettingsChanged() {
    if (body_) body_->ApplySettings(physics_ != nullptr);
}

void Rigidbody2D::OnEnable() {
    Physics2D::Of(world()).Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->Remove(*this);
}

// True means refused, and the caller must return without storing. A gravity scale of -1 passes
// because mayBeNegative is set; a drag of -1 does not.
bool Rigidbody2D::Refused(float value, const char* what, bool mayBeNegative) const {
    if (std::isfinite(value) && (mayBeNegative || value >= 0.0f)) return false;
    log::Warning("Rigidbody2D on \"" + gameObject().name() + "\": " + what + " " + Describe(value) +
                 " refused: it must be finite" + (mayBeNegative ? "" : " and not negative"));
    return true;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Setting the same type again does not touch the body.
    if (type_ == type) return;
    type_ = type;
    SettingsChanged();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    SettingsChanged();
}

void Rigidbody2D::SetMass(float mass) {
    // Mass has its own test because Refused lets zero through.
    if (!IsPositive(mass)) {
        log::Warning("Rigidbody2D on \"" + gameObject().name() + "\": mass " + Describe(mass) +
                     " refused: it must be finite and above zero");
        return;
    }
    mass_ = mass;
    SettingsChanged();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (Refused(scale, "gravity scale", true)) return;
    gravityScale_ = scale;
    SettingsChanged();
}

void Rigidbody2D::SetDrag(float drag) {
    if (Refused(drag, "drag", false)) return;
    drag_ = drag;
    SettingsChanged();
}

void Rigidbody2D::SetAngularDrag(float angularDrag) {
    if (Refused(angularDrag, "angular drag", false)) return;
    angularDrag_ = angularDrag;
    SettingsChanged();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (freezeRotation_ == freeze) return;
    freezeRotation_ = freeze;
    SettingsChanged();
}

void Rigidbody2D::SetCollisionDetection(CollisionDetection2D detection) {
    if (detection_ == detection) return;
    detection_ = detection;
    SettingsChanged();
}

glm::vec2 Rigidbody2D::velocity() const {
    // Reading does not make a body; without one the velocity is zero.
    if (!body_ || !body_->body()) return glm::vec2(0.0f);
    return FromBox2D(body_->body()->GetLinearVelocity());
}

void Rigidbody2D::SetVelocity(const glm::vec2& velocity) {
    if (!IsFinite(velocity)) {
        log::Warning("Rigidbody2D on \"" + gameObject().name() + "\": velocity " +
                     Describe(velocity) + " refused: it must be finite");
        return;
    }
    // Body() makes the body if need be, so a velocity can be set before anything else has used it.
    // If there is no Box2D body behind it, the value is dropped.
    if (b2Body* body = Body().body()) body->SetLinearVelocity(ToBox2D<b2Vec2>(velocity));
}

float Rigidbody2D::angularVelocity() const {
    if (!body_ || !body_->body()) return 0.0f;
    // Box2D works in radians and this class in degrees, so both accessors convert: pi radians a
    // second reads as 180.
    return glm::degrees(body_->body()->GetAngularVelocity());
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Refused(degreesPerSecond, "angular velocity", true)) return;
    if (b2Body* body = Body().body()) body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
    // The fixtures must stand as the scene does now: colliders may have come or changed.
    if (physics_) physics_->SyncTransforms();
    // Without a body there is no computed centre, so the object's own position stands in.
    if (!body_) return glm::vec2(transform().position());
    return body_->FrameToWorld(body_->LocalCenter());
}

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    if (!IsFinite(force)) {
        log::Warning("Rigidbody2D on \"" + gameObject().name() + "\": force " + Describe(force) +
                     " refused: it must be finite");
        return;
    }
    // An impulse changes the velocity at once, using the mass of that moment, so waiting shapes
    // must be in place first. A force is only gathered until the next step.
    if (mode == ForceMode2D::Impulse && physics_) physics_->SyncPendingShapes();
    b2Body* body = Body().body();
    if (!body) return;
    const b2Vec2 f = ToBox2D<b2Vec2>(force);
    if (mode == ForceMode2D::Force) {
        // The true wakes a sleeping body; with false Box2D would drop the force on one that
        // sleeps.
        body->ApplyForceToCenter(f, true);
    } else {
        body->ApplyLinearImpulseToCenter(f, true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (Refused(torque, "torque", true)) return;
    // Here it is the rotational inertia that counts, and that depends on the shapes attached.
    if (mode == ForceMode2D::Impulse && physics_) physics_->SyncPendingShapes();
    b2Body* body = Body().body();
    if (!body) return;
    // Torque is force times arm, and both scale with length, so the factor is squared: at 5 units
    // a metre it would be 25.
    const float t = torque * box2d_units::kUnitsPerMetreSquared;
    if (mode == ForceMode2D::Force) {
        body->ApplyTorque(t, true);
    } else {
        body->ApplyAngularImpulse(t, true);
    }
}

bool Rigidbody2D::IsAwake() const {
    // A component without a body counts as not awake.
    return body_ && body_->body() && body_->body()->IsAwake();
}

void Rigidbody2D::WakeUp() {
    // Unlike IsAwake, this makes the body when there is none yet.
    if (b2Body* body = Body().body()) body->SetAwake(true);
}

}  // namespace engine

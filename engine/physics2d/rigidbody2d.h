#pragma once
// A 2-D physics body in the x-y plane. Dynamic bodies move under gravity, forces and contacts;
// kinematic ones move only by their velocity and push dynamic ones; static ones never move by
// themselves. Dynamic and kinematic bodies write their position and turn about z back into the
// transform after every step; moving the transform from game code puts the body there. Every
// collider on this object and its children (down to another Rigidbody2D) moves with it.
//
// A body that is not simulated is out of the world: it neither moves nor touches, and queries do
// not see its colliders. Angular velocities are in degrees per second. Box2D lets a body travel
// at most 0.4 m in one step: 80 m/s at a 0.005 s step, 20 m/s at 0.02 s (box2d_units.h).
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"

namespace engine {

class Body2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetection2D {
    Discrete,
    // Swept against other bodies and static geometry, so a fast body cannot pass through thin
    // walls between two steps. While any body in the world asks for it, Box2D also sweeps every
    // moving body against static geometry.
    Continuous,
};
enum class ForceMode2D {
    Force,    // over one physics step: dv = F * dt / m
    Impulse,  // at once: dv = J / m
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    // Finite and above zero, else refused with a warning (default 1). The colliders' shapes set
    // where the centre of mass is and how the mass spreads.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Finite, else refused (default 1).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Finite and not negative, else refused (defaults 0 and 0.05).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    CollisionDetection2D collisionDetection() const { return detection_; }
    void SetCollisionDetection(CollisionDetection2D detection);

    // Of the centre of mass, in world space. Values that are not finite are refused.
    glm::vec2 velocity() const;
    void SetVelocity(const glm::vec2& velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // In world space, from where the transform stands now.
    glm::vec2 worldCenterOfMass() const;

    // Only dynamic bodies take forces. Anything not finite is refused with a warning.
    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;

    // Made on first use, once the component is on its object.
    Body2D& Body();
    void SettingsChanged();
    bool Refused(float value, const char* what, bool mayBeNegative) const;

    std::unique_ptr<Body2D> body_;
    Physics2D* physics_ = nullptr;

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    CollisionDetection2D detection_ = CollisionDetection2D::Discrete;
};

}  // namespace engine

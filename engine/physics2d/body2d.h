#pragma once
// One Box2D body: a Rigidbody2D's, or the static body of a collider (or composite) that has no
// Rigidbody2D. It places the Box2D body from the transform before a step and, for moving bodies,
// writes the pose back after it.
#include <glm/glm.hpp>

class b2Body;

namespace engine {

class Box2DWorld;
class Object;
class Rigidbody2D;

class Body2D {
public:
    enum class Kind { Rigid, Static };

    Body2D(Kind kind, Object& frameObject, Rigidbody2D* rigidbody, Box2DWorld& world);
    ~Body2D();
    Body2D(const Body2D&) = delete;
    Body2D& operator=(const Body2D&) = delete;

    Kind kind() const { return kind_; }
    Object& frameObject() const { return frame_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    // Null once the world has gone.
    b2Body* body() const { return body_; }
    void Orphan();

    // From world space into the frame the fixtures are given in: the transform's x-y position
    // and its turn about z.
    glm::mat4 WorldToFrame() const;
    glm::vec2 FrameToWorld(const glm::vec2& local) const;

    // Applies the Rigidbody2D's settings; the body takes part while `inWorld`.
    void ApplySettings(bool inWorld);
    // The fixtures changed: the mass spreads over them afresh.
    void ApplyMass();
    // The middle of the fixtures' area, in the frame.
    glm::vec2 LocalCenter() const;

    void Sync();
    void WriteBack();
    void RememberVelocity();
    const glm::vec2& velocityBeforeStep() const { return velocityBeforeStep_; }

private:
    struct Frame2 {
        glm::vec2 position{0.0f};
        float angle = 0.0f;  // radians about z
        friend bool operator==(const Frame2&, const Frame2&) = default;
    };
    Frame2 TransformFrame() const;
    bool Moves() const;

    Kind kind_;
    Object& frame_;
    Rigidbody2D* rigidbody_;
    Box2DWorld* world_;
    b2Body* body_;
    Frame2 placed_;
    bool hasPlaced_ = false;
    bool reportedBadPose_ = false;
    glm::vec2 velocityBeforeStep_{0.0f};
};

}  // namespace engine

#pragma once
// One Box2D body: a Rigidbody2D's, or the static body of a collider (or composite) that has no
// Rigidbody2D. It places the Box2D body from the transform before a step and, for moving bodies,
// writes the pose back after it.
#include <glm/glm.hpp>

#include "engine/physics3d/pose.h"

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
    // and its turn about z, now, or as the last sync found it.
    glm::mat4 WorldToFrame() const;
    const glm::mat4& syncedWorldToFrame() const { return syncedWorldToFrame_; }
    glm::vec2 FrameToWorld(const glm::vec2& local) const;

    // Applies the Rigidbody2D's settings; the body takes part while `inWorld`.
    void ApplySettings(bool inWorld);
    // The fixtures changed: the mass spreads over them afresh.
    void ApplyMass();
    // The middle of the fixtures' area, in the frame.
    glm::vec2 LocalCenter() const;

    void Sync();
    void WriteBack();

private:
    // The transform's x-y position (and height, which the fixtures ignore) and its turn about
    // z as a cosine and sine.
    struct Frame2 {
        glm::vec3 origin{0.0f};
        float c = 1.0f, s = 0.0f;
    };
    Frame2 FrameOf(const Pose& pose) const;
    static glm::mat4 Inverse(const Frame2& frame);
    bool Moves() const;

    Kind kind_;
    Object& frame_;
    Rigidbody2D* rigidbody_;
    Box2DWorld* world_;
    b2Body* body_;
    // The transform's pose when it and the Box2D body last agreed.
    Pose placed_;
    bool hasPlaced_ = false;
    glm::mat4 syncedWorldToFrame_{1.0f};
    bool reportedBadPose_ = false;
};

}  // namespace engine

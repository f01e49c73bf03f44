#include "engine/physics2d/body2d.h"

#include <box2d/box2d.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics2d/box2d_units.h"
#include "engine/physics2d/box2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

namespace {

using box2d_units::FromBox2D;
using box2d_units::ToBox2D;

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

// The turn about z whose cosine and sine Box2D already keeps for the body, by the half-angle
// identities: a sine and cosine of the angle per body per step are a measurable share of a
// pile's step. Near half a turn the cosine's half-angle form loses its precision, so the
// sine's takes over there.
glm::quat TurnAboutZ(const b2Rot& q) {
    if (q.c > -0.5f) {
        const float w = std::sqrt(0.5f * (1.0f + q.c));
        return glm::quat(w, 0.0f, 0.0f, q.s / (2.0f * w));
    }
    const float z = std::copysign(std::sqrt(0.5f * (1.0f - q.c)), q.s);
    return glm::quat(q.s / (2.0f * z), 0.0f, 0.0f, z);
}

}  // namespace

Body2D::Body2D(Kind kind, Object& frameObject, Rigidbody2D* rigidbody, Box2DWorld& world)
    : kind_(kind), frame_(frameObject), rigidbody_(rigidbody), world_(&world) {
    b2BodyDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    definition.enabled = false;
    body_ = world.world().CreateBody(&definition);
    world.Adopt(*this);
    Sync();
}

Body2D::~Body2D() {
    if (!world_) return;
    world_->world().DestroyBody(body_);
    world_->Release(*this);
}

void Body2D::Orphan() {
    world_ = nullptr;
    body_ = nullptr;
}

Body2D::Frame2 Body2D::FrameOf(const Pose& pose) const {
    const glm::vec3 across = pose.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const float length = glm::length(glm::vec2(across));
    // Turned to face straight along z, the plane has no turn left to read: none.
    if (!(length > 1e-6f)) return {pose.position, 1.0f, 0.0f};
    return {pose.position, across.x / length, across.y / length};
}

bool Body2D::Moves() const {
    return kind_ == Kind::Rigid && rigidbody_->bodyType() != RigidbodyType2D::Static;
}

glm::mat4 Body2D::WorldToFrame() const {
    return Inverse(FrameOf(WorldPose(frame_.transform())));
}

// The frame is a turn and a move, so its inverse is the turn back after the move back.
glm::mat4 Body2D::Inverse(const Frame2& f) {
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(f.c, -f.s, 0.0f, 0.0f);
    m[1] = glm::vec4(f.s, f.c, 0.0f, 0.0f);
    m[3] = glm::vec4(-(f.c * f.origin.x + f.s * f.origin.y), f.s * f.origin.x - f.c * f.origin.y,
                     -f.origin.z, 1.0f);
    return m;
}

glm::vec2 Body2D::FrameToWorld(const glm::vec2& local) const {
    const Frame2 f = FrameOf(WorldPose(frame_.transform()));
    return glm::vec2(f.origin) +
           glm::vec2(f.c * local.x - f.s * local.y, f.s * local.x + f.c * local.y);
}

void Body2D::ApplySettings(bool inWorld) {
    if (!body_) return;
    if (kind_ == Kind::Static) {
        body_->SetEnabled(inWorld);
        return;
    }
    const Rigidbody2D& rb = *rigidbody_;
    const b2BodyType type = ToBox2D(rb.bodyType());
    if (body_->GetType() != type) body_->SetType(type);
    body_->SetGravityScale(rb.gravityScale());
    body_->SetLinearDamping(rb.drag());
    body_->SetAngularDamping(rb.angularDrag());
    body_->SetFixedRotation(rb.freezeRotation());
    body_->SetBullet(rb.collisionDetection() == CollisionDetection2D::Continuous);
    const bool enabled = inWorld && rb.simulated();
    if (body_->IsEnabled() != enabled) body_->SetEnabled(enabled);
    ApplyMass();
}

void Body2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D spreads mass by area; the game gives the whole mass, so the spread is scaled to it.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    const float mass = rigidbody_->mass();
    const float arm = b2Dot(data.center, data.center);
    if (data.mass > 0.0f) {
        const float aboutCenter = data.I - data.mass * arm;
        data.I = aboutCenter * (mass / data.mass) + mass * arm;
    } else {
        // No area at all: a unit square's worth, so torques still turn it.
        data.center.SetZero();
        data.I = mass / 6.0f * box2d_units::kUnitsPerMetreSquared;
    }
    data.mass = mass;
    body_->SetMassData(&data);
}

glm::vec2 Body2D::LocalCenter() const {
    if (!body_) return glm::vec2(0.0f);
    glm::vec2 weighted(0.0f);
    float area = 0.0f;
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData data;
        f->GetShape()->ComputeMass(&data, 1.0f);
        weighted += data.mass * FromBox2D(data.center);
        area += data.mass;
    }
    return area > 0.0f ? weighted / area : glm::vec2(0.0f);
}

void Body2D::Sync() {
    if (!body_) return;
    const Pose now = WorldPose(frame_.transform());
    // Moving bodies wrote their pose back after the last step; only a different pose now means
    // game code moved the object.
    if (hasPlaced_ && now == placed_) {
        const b2Transform& at = body_->GetTransform();
        syncedWorldToFrame_ = Inverse({glm::vec3(FromBox2D(at.p), now.position.z), at.q.c, at.q.s});
        return;
    }
    if (!now.IsFinite()) {
        if (!reportedBadPose_) {
            log::Warning("Physics2D: the position or rotation of \"" + frame_.name() +
                         "\" is not finite; its body stays where it was");
        }
        reportedBadPose_ = true;
        return;
    }
    reportedBadPose_ = false;
    const Frame2 frame = FrameOf(now);
    body_->SetTransform(ToBox2D<b2Vec2>(glm::vec2(frame.origin)), std::atan2(frame.s, frame.c));
    if (Moves()) body_->SetAwake(true);
    syncedWorldToFrame_ = Inverse(frame);
    placed_ = now;
    hasPlaced_ = true;
}

void Body2D::WriteBack() {
    if (!body_ || !Moves() || !body_->IsEnabled() || !body_->IsAwake()) return;
    const b2Transform& at = body_->GetTransform();
    const glm::vec2 position = FromBox2D(at.p);
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(at.q.c) ||
        !std::isfinite(at.q.s)) {
        log::Warning("Physics2D: the body of \"" + frame_.name() +
                     "\" left finite space; its transform keeps its last pose");
        return;
    }
    Transform& t = frame_.transform();
    t.SetPosition(glm::vec3(position.x, position.y, t.position().z));
    t.SetRotation(TurnAboutZ(at.q));
    placed_ = WorldPose(t);
    hasPlaced_ = true;
}

}  // namespace engine

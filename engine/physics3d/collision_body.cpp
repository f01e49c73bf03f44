/*
 * Keeps one Bullet object in step with a game object's transform, its colliders and, for a rigid
 * body, its Rigidbody. Sync runs before a step: it bakes shapes that changed, rebuilds the Bullet
 * shape, places the object and puts it in the world. WriteBack follows the step, copying the
 * result to the transform and clearing the move requests Sync has read. Baked shapes belong to the
 * colliders' links, so Bullet and the compound hold plain pointers that must be dropped before a
 * shape is freed.
 */
#include "engine/physics3d/collision_body.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/bullet_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collider_link.h"
#include "engine/physics3d/layer_mask.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

namespace {

// The game's drag divides the velocity by (1 + drag * dt) each step; Bullet multiplies it by
// (1 - damping)^dt. This is the damping that does the same.
float BulletDamping(float drag, float stepSeconds) {
    if (drag <= 0.0f || stepSeconds <= 0.0f) return 0.0f;
    // Solves (1 - damping)^dt = 1 / (1 + drag * dt) for the damping. Drag 1 at a step of 0.02
    // gives 1 - 1.02^-50, about 0.63.
    return 1.0f - std::pow(1.0f + drag * stepSeconds, -1.0f / stepSeconds);
}

float DistanceToBox(const Bounds& box, const glm::vec3& point) {
    // Sides where the point lies within the box count as zero, so a point inside is at distance 0,
    // and one 3 out along x from a half side of 1 is at 2.
    return glm::length(glm::max(glm::abs(point - box.center) - box.extents, glm::vec3(0.0f)));
}

}  // namespace

CollisionBody::CollisionBody(Kind kind, Object& frameObject, Rigidbody* rigidbody)
    : kind_(kind),
      frame_(frameObject),
      rigidbody_(rigidbody),
      layer_(ValidLayer(frameObject.layer())) {
    if (kind == Kind::Rigid) {
        compound_.reset(new btCompoundShape());
        // The mass of 1 holds until ApplySettings writes the Rigidbody's own. There is no motion
        // state, so Place and WriteBack carry poses across themselves.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound_.get());
        object_.reset(new btRigidBody(info));
    } else {
        object_.reset(new btCollisionObject());
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (kind == Kind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object_->setCollisionFlags(flags);
    }
    // The pair filter finds its way from the Bullet object back to this body through this pointer.
    object_->setUserPointer(this);
}

CollisionBody::~CollisionBody() {
    // Bullet's world keeps a plain pointer to the object, so it must leave before the object is
    // deleted.
    if (world) world->Remove(*this);
}

bool CollisionBody::isDynamic() const {
    return kind_ == Kind::Rigid && !rigidbody_->isKinematic();
}

btRigidBody* CollisionBody::rigid() const {
    // Other kinds hold a plain btCollisionObject, for which this cast would be wrong.
    return kind_ == Kind::Rigid ? static_cast<btRigidBody*>(object_.get()) : nullptr;
}

void CollisionBody::SetColliders(std::vector<Collider*> colliders) {
    // The order counts too: the same colliders in another order cause a rebuild.
    if (colliders == colliders_) return;
    colliders_ = std::move(colliders);
    // Runs from the back because RemoveChild moves the last child into the gap; that one has been
    // checked already.
    for (size_t i = children_.size(); i-- > 0;) {
        if (std::find(colliders_.begin(), colliders_.end(), children_[i]) == colliders_.end()) {
            RemoveChild(i);
        }
    }
    collidersChanged_ = true;
}

// Takes the collider out of the lists and the compound at once, without waiting for a sync, so no
// pointer to it stays behind here.
void CollisionBody::Forget(const Collider& collider) {
    std::erase(colliders_, &collider);
    for (size_t i = children_.size(); i-- > 0;) {
        if (children_[i] == &collider) RemoveChild(i);
    }
    collidersChanged_ = true;
}

void CollisionBody::RemoveChild(size_t index) {
    auto* compound = static_cast<btCompoundShape*>(compound_.get());
    btCollisionShape* shape = compound->getChildShape(static_cast<int>(index));
    // Bullet fills the gap with its last child; the list mirrors that.
    compound->removeChildShapeByIndex(static_cast<int>(index));
    children_[index] = children_.back();
    children_.pop_back();
    // The removed child may have been standing in for the compound. The body then leaves the world
    // and goes back to the compound, and the next Sync adds it again.
    if (object_->getCollisionShape() == shape) {
        if (world) world->Remove(*this);
        object_->setCollisionShape(compound_.get());
    }
}

Collider* CollisionBody::ColliderAt(int partId, int index, const glm::vec3& worldPoint) const {
    // A body that is not rigid has one object for one collider, so the indices have nothing to
    // tell.
    if (kind_ != Kind::Rigid) return colliders_.empty() ? nullptr : colliders_.front();
    if (children_.size() <= 1) return children_.empty() ? nullptr : children_.front();
    // Bullet reports a compound's child as part -1 with the child's index, which matches children_
    // as both are kept in the same order. A triangle mesh child puts its own part and triangle
    // there instead, so for it the nearest bounds decide.
    if (partId == -1 && index >= 0 && static_cast<size_t>(index) < children_.size()) {
        return children_[index];
    }
    Collider* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Collider* c : children_) {
        const float d = DistanceToBox(c->bounds(), worldPoint);
        // On a tie, such as a point inside two boxes, the earlier child wins.
        if (d < best) {
            best = d;
            nearest = c;
        }
    }
    return nearest;
}

void CollisionBody::Sync(BulletWorld& bullet, float stepSeconds) {
    const Pose own = WorldPose(frame_.transform());
    // Shapes are measured against the pose the transform has now, while the body goes to the pose
    // asked for. Using the requested pose for both would shift the colliders within the body.
    Pose frame = own;
    bool moveRequested = false;
    if (kind_ == Kind::Rigid) {
        if (rigidbody_->movePosition_) frame.position = *rigidbody_->movePosition_;
        if (rigidbody_->moveRotation_) frame.rotation = *rigidbody_->moveRotation_;
        moveRequested = rigidbody_->movePosition_ || rigidbody_->moveRotation_;
    }
    if (!frame.IsFinite()) {
        if (!reportedBadPose_) {
            log::Warning("Physics3D: the position or rotation of \"" + frame_.name() +
                         "\" is not finite; its body stays where it was");
        }
        reportedBadPose_ = true;
        return;
    }
    reportedBadPose_ = false;

    // Old shapes live here until Sync returns, because the Bullet object and the compound point at
    // them until the rebuild below.
    std::vector<std::unique_ptr<BakedShape>> retired;
    const bool shapesChanged = SyncShapes(own, retired) || collidersChanged_;
    collidersChanged_ = false;
    if (shapesChanged) {
        if (kind_ == Kind::Rigid) {
            bullet.CountCompoundRebuild();
            RebuildCompound();
        } else {
            RebuildLone();
        }
    }
    if (kind_ == Kind::Rigid) {
        // Set on each sync, as the damping depends on the step length as well as the drag.
        rigid()->setDamping(BulletDamping(rigidbody_->drag(), stepSeconds),
                            BulletDamping(rigidbody_->angularDrag(), stepSeconds));
    } else if (!object_->getCollisionShape()) {
        // With no shape there is nothing to place, and Place would read a missing one. The object
        // stays out until a shape is baked.
        if (world) world->Remove(*this);
        return;
    }

    const int layer = ValidLayer(frame_.layer());
    const bool layerChanged = layer != layer_;
    layer_ = layer;
    // Placed before it is added, so the broadphase starts from the right box and Add takes this
    // pose as the resting one.
    Place(frame, moveRequested);
    // Besides new bodies, this brings back those a rebuild took out so that their pairs start
    // over.
    if (!world) {
        bullet.Add(*this);
    } else if (layerChanged) {
        bullet.ReAdd(*this);
    }
}

bool CollisionBody::SyncShapes(const Pose& own, std::vector<std::unique_ptr<BakedShape>>& retired) {
    const Transform& body = frame_.transform();
    // The transposed rotation is its inverse, so this leaves the body's scale and shear: a body
    // turned by 90 degrees and scaled (2, 1, 1) leaves just that scale.
    const glm::mat4 stretch(glm::transpose(glm::mat3_cast(own.rotation)) *
                            glm::mat3(body.localToWorldMatrix()));
    const glm::mat4 toBody = own.Inverse().Matrix();
    bool changed = false;
    for (Collider* collider : colliders_) {
        ColliderLink& link = *collider->link_;
        const FrameInputs inputs = InputsFor(collider->transform(), body, stretch, toBody);
        // The usual way out for a collider that has not moved in its body. The geometry flag stays
        // set while a frame is bad, so such a collider can come past here on each sync;
        // reportedBadFrame keeps it to one message.
        if (!link.geometryChanged && link.inputs && SameInputs(inputs, *link.inputs)) continue;
        link.inputs = inputs;
        const ShapeFrame shapeFrame = SplitFrame(inputs.ColliderToBody());
        if (!shapeFrame.valid) {
            if (!link.reportedBadFrame) {
                const std::string name = "\"" + collider->gameObject().name() + "\"";
                if (IsFinite(collider->transform().localToWorldMatrix())) {
                    log::Debug("Physics3D: the collider of " + name +
                               " has collapsed to zero size; it takes no part until it grows");
                } else {
                    log::Warning("Physics3D: the transform of " + name +
                                 " is not finite; its collider takes no part until it is");
                }
                link.reportedBadFrame = true;
            }
            if (link.shape) {
                retired.push_back(std::move(link.shape));
                changed = true;
            }
            link.frame = shapeFrame;
            continue;
        }
        link.reportedBadFrame = false;
        // A collider that merely moved or turned in its body keeps its shape; a new remainder
        // means new scale, which is baked in.
        const bool rebake = link.geometryChanged || !link.shape || !link.frame.valid ||
                            !SameRemainder(shapeFrame.remainder, link.frame.remainder);
        if (rebake) {
            // Bake may return null, and going from no shape to no shape is not a change.
            const bool had = link.shape != nullptr;
            retired.push_back(std::move(link.shape));
            link.shape = collider->Bake(shapeFrame.remainder);
            link.geometryChanged = false;
            link.frame = shapeFrame;
            changed = changed || had || link.shape;
        } else {
            link.frame = shapeFrame;
            // A lone collider's frame is its own, so only a compound child can move in it.
            changed = changed || kind_ == Kind::Rigid;
        }
    }
    return changed;
}

void CollisionBody::RebuildCompound() {
    auto* compound = static_cast<btCompoundShape*>(compound_.get());
    // Taken from the end, so no child is moved to fill a gap.
    while (compound->getNumChildShapes() > 0) {
        compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
    }
    children_.clear();

    // The centre of mass is the middle of the shapes' volume, as if the body were all one stuff.
    glm::vec3 weighted(0.0f), middles(0.0f);
    float volume = 0.0f;
    int count = 0;
    for (Collider* collider : colliders_) {
        const ColliderLink& link = *collider->link_;
        if (!link.shape) continue;
        const glm::vec3 middle =
            Pose{link.frame.translation, link.frame.rotation}.Apply(link.shape->center);
        // Volumes 1 at x = 0 and 3 at x = 4 put the centre at 12 / 4 = 3.
        weighted += link.shape->volume * middle;
        middles += middle;
        volume += link.shape->volume;
        ++count;
    }
    // Shapes without volume share the plain average of their middles, and a body without shapes
    // keeps its own origin.
    centerOfMass_ = volume > 0.0f ? weighted / volume
                    : count > 0   ? middles / static_cast<float>(count)
                                  : glm::vec3(0.0f);

    // Bullet turns a body about its origin, so the origin goes to the centre of mass and the
    // children shift the other way. Place adds the offset and WriteBack takes it off.
    const Pose fromCenter{-centerOfMass_, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    Pose lastChild;
    for (Collider* collider : colliders_) {
        const ColliderLink& link = *collider->link_;
        if (!link.shape) continue;
        lastChild =
            fromCenter * Pose{link.frame.translation, link.frame.rotation} * link.shape->pose;
        compound->addChildShape(ToBullet(lastChild), link.shape->shape.get());
        children_.push_back(collider);
    }
    // Bullet sweeps (continuous collision) only a body whose own shape is convex: a lone convex
    // child that sits at the body's origin unturned stands in for the compound.
    btCollisionShape* root = compound_.get();
    // A lone box passes even with an offset centre, since that centre is also the centre of mass
    // and the child lands at zero. The absolute value is there because q and -q are the same
    // rotation.
    if (children_.size() == 1 && children_.front()->link_->shape->convex &&
        glm::length(lastChild.position) < 1e-6f && std::abs(lastChild.rotation.w) > 1.0f - 1e-7f) {
        root = children_.front()->link_->shape->shape.get();
    }
    if (object_->getCollisionShape() != root) {
        // Bullet picks a pair's algorithm by shape type when the pair begins.
        if (world) world->Remove(*this);
        object_->setCollisionShape(root);
    }
    // The centre of mass may have moved, so the last placed pose no longer tells whether the
    // object is in place.
    hasPlaced_ = false;
    // Inertia and sweep radius come from the children, so they are worked out again.
    ApplySettings();
}

void CollisionBody::RebuildLone() {
    // Needs a collider in the list; a body of this kind takes its shape from the first.
    const ColliderLink& link = *colliders_.front()->link_;
    btCollisionShape* shape = link.shape ? link.shape->shape.get() : nullptr;
    // Comparing addresses is enough: the old shape is still held in Sync's retired list, so a new
    // one cannot have the same address.
    if (object_->getCollisionShape() == shape) return;
    // Bullet picks a pair's algorithm by shape type when the pair begins: a new shape needs new
    // pairs.
    if (world) world->Remove(*this);
    object_->setCollisionShape(shape);
    hasPlaced_ = false;
}

glm::vec3 CollisionBody::InertiaFor(float mass) const {
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    // A cube of side 1 has mass * (1 + 1) / 12 about each axis, so mass 6 gives 1.
    if (children_.empty()) {
        // No shape: a unit cube's worth, so torques still turn it.
        return glm::vec3(mass / 6.0f);
    }
    const BakedShape& first = *children_.front()->link_->shape;
    // Bullet gives a compound the inertia of its bounding box, so a single convex child is asked
    // directly for its exact one.
    if (children_.size() == 1 && first.convex) {
        first.shape->calculateLocalInertia(mass, inertia);
    } else {
        compound_->calculateLocalInertia(mass, inertia);
    }
    return ToGlm(inertia);
}

void CollisionBody::ApplySettings() {
    btRigidBody* body = rigid();
    if (!body) return;
    const Rigidbody& rb = *rigidbody_;
    const bool dynamic = !rb.isKinematic();
    // Remove clears `world`, so the pointer is kept for gravity and for the Add at the end.
    BulletWorld* const inWorld = world;
    // Bullet keeps moving and fixed bodies apart: a change of kind takes the body out and back.
    const bool relink = inWorld && dynamic == body->isKinematicObject();
    if (relink) inWorld->Remove(*this);

    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    const auto freeze = [&](RigidbodyConstraints flag) {
        return HasAny(rb.constraints(), flag) ? 0.0f : 1.0f;
    };
    // A factor of 0 stops forces and impulses from changing the velocity on that axis; 1 lets them
    // through.
    body->setLinearFactor(btVector3(freeze(RigidbodyConstraints::FreezePositionX),
                                    freeze(RigidbodyConstraints::FreezePositionY),
                                    freeze(RigidbodyConstraints::FreezePositionZ)));
    body->setAngularFactor(btVector3(freeze(RigidbodyConstraints::FreezeRotationX),
                                     freeze(RigidbodyConstraints::FreezeRotationY),
                                     freeze(RigidbodyConstraints::FreezeRotationZ)));
    if (dynamic) {
        body->setMassProps(rb.mass(), ToBullet(InertiaFor(rb.mass())));
    } else {
        body->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    // setMassProps marks a massless body static; a kinematic one must not be.
    body->setCollisionFlags(flags);
    // Brings the world-space inertia in line with the new mass and the present rotation.
    body->updateInertiaTensor();

    if (dynamic && rb.useGravity()) {
        // The flag decides whether Bullet hands the world's gravity to this body when it is added
        // or when that gravity changes. Outside a world a default stands in until the body is
        // added.
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBullet(inWorld ? inWorld->gravity() : glm::vec3(0.0f, -9.81f, 0.0f)));
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }

    float sweep = 0.0f;
    for (const Collider* c : children_) {
        const float r = c->link_->shape->inscribedRadius;
        // The smallest inner ball rules, and shapes that have none are passed over: 0, 0.5 and 0.2
        // give 0.2.
        if (r > 0.0f) sweep = sweep > 0.0f ? std::min(sweep, r) : r;
    }
    if (dynamic && rb.collisionDetection() == CollisionDetection::Continuous && sweep > 0.0f) {
        // Sweep once the body moves further in a step than its own inner ball reaches.
        body->setCcdMotionThreshold(sweep);
        body->setCcdSweptSphereRadius(sweep);
    } else {
        // Bullet takes a threshold of 0 as no sweeping.
        body->setCcdMotionThreshold(0.0f);
    }

    if (dynamic) {
        // activate cannot lift DISABLE_DEACTIVATION, so a body that was kinematic must be forced
        // out of it or it would never sleep again.
        if (body->getActivationState() == DISABLE_DEACTIVATION) {
            body->forceActivationState(ACTIVE_TAG);
        }
        body->activate(true);
    } else {
        body->forceActivationState(DISABLE_DEACTIVATION);
    }
    // Last, so that Bullet files the body by its finished mass and flags.
    if (relink) inWorld->Add(*this);
}

void CollisionBody::Place(const Pose& frame, bool moveRequested) {
    Pose pose = frame;
    if (kind_ == Kind::Rigid) {
        // The Bullet object stands at the centre of mass: a frame at the origin, unturned, with
        // its centre at (0, 1, 0) is placed at (0, 1, 0).
        pose = frame * Pose{centerOfMass_, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    } else {
        const ColliderLink& link = *colliders_.front()->link_;
        // With no compound to hold the offset, the object itself goes where the shape sits. The
        // link must have a shape, which Sync has checked.
        pose = frame * Pose{link.frame.translation, link.frame.rotation} * link.shape->pose;
    }
    // written_ is the pose WriteBack left in the transform, so a different one means game code has
    // moved it. Placing the body regardless would wake it on each sync.
    if (isDynamic()) {
        // Bullet moves a dynamic body; it is only put somewhere when game code moved it.
        if (hasPlaced_ && hasWritten_ && frame == written_ && !moveRequested) return;
    } else if (hasPlaced_ && pose == placed_) {
        return;
    }
    object_->setWorldTransform(ToBullet(pose));
    // A dynamic body jumps, so both transforms are set. A kinematic one keeps its earlier
    // interpolation transform, from which Bullet works out its velocity in the next step.
    if (isDynamic()) {
        object_->setInterpolationWorldTransform(ToBullet(pose));
        object_->activate(true);
        written_ = frame;
        hasWritten_ = true;
    }
    placed_ = pose;
    hasPlaced_ = true;
    if (world) world->UpdateBounds(*this);
}

void CollisionBody::WriteBack() {
    if (kind_ != Kind::Rigid || !world) return;
    Rigidbody& rb = *rigidbody_;
    Transform& transform = frame_.transform();
    if (isDynamic()) {
        // A sleeping body has not moved, so its transform is left alone unless a move was asked
        // for.
        if (object_->isActive() || rb.movePosition_ || rb.moveRotation_) {
            // Undoes the centre offset that Place added, giving the object's own frame again.
            const Pose frame = ToPose(object_->getWorldTransform()) *
                               Pose{-centerOfMass_, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
            if (frame.IsFinite()) {
                transform.SetPosition(frame.position);
                transform.SetRotation(frame.rotation);
            } else {
                log::Warning("Physics3D: the body of \"" + frame_.name() +
                             "\" left finite space; its transform keeps its last pose");
            }
        }
        // Read back from the transform rather than taken from `frame`: going through the parents
        // can round the values, and Place compares exactly.
        written_ = WorldPose(transform);
        hasWritten_ = true;
    } else {
        // The transform takes the requested values themselves, not a pose read back from Bullet.
        if (rb.movePosition_) transform.SetPosition(*rb.movePosition_);
        if (rb.moveRotation_) transform.SetRotation(*rb.moveRotation_);
    }
    // Each request serves one step; left set, it would hold the body there in the next Sync.
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
}

void CollisionBody::RememberVelocity() {
    const btRigidBody* body = rigid();
    // Contacts change the velocity during the step, so it has to be taken beforehand. A body that
    // is not rigid counts as still.
    velocityBeforeStep_ = body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

bool MayTouch(const CollisionBody& a, const CollisionBody& b, const LayerCollisionMatrix& layers) {
    // Colliders of one Rigidbody never meet each other. The null check comes first, or two static
    // bodies would pass for parts of the same one.
    if (a.rigidbody() && a.rigidbody() == b.rigidbody()) return false;
    if (!layers.Collides(a.layer(), b.layer())) return false;
    if (a.kind() == CollisionBody::Kind::Trigger || b.kind() == CollisionBody::Kind::Trigger) {
        // A trigger needs a Rigidbody on either side, and a kinematic one will do.
        return a.rigidbody() || b.rigidbody();
    }
    // Solid pairs need a dynamic side, so kinematic against kinematic or static gives no contact.
    return a.isDynamic() || b.isDynamic();
}

}  // namespace engine

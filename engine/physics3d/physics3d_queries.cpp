/*
 * Answers ray and ball queries against the Bullet world. Each query checks its arguments, calls
 * SyncTransforms so Bullet holds the poses the transforms have now, then hands Bullet a callback
 * object that collects results. Filtering happens twice: MayReport drops whole bodies before their
 * shapes are tested, then Admits judges the single collider that ColliderAt finds for a hit.
 * Results that can hold several colliders are ordered by distance or by link id, so the order does
 * not hang on how Bullet walks its objects.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/physics3d/bullet_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collider_link.h"
#include "engine/physics3d/collision_body.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

namespace {

// Bullet needs an end point; nothing in a scene lies further than this.
constexpr float kFarthest = 1e6f;

// Relies on the user pointer of an object in the world being its CollisionBody or null; the
// static_cast checks nothing.
const CollisionBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<const CollisionBody*>(object->getUserPointer()) : nullptr;
}

// Skips whole bodies before Bullet tests their shapes.
bool MayReport(const btBroadphaseProxy* proxy, QueryTriggers triggers) {
    const CollisionBody* body =
        BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // The layer mask is not applied here: one body can carry colliders of several objects, each
    // with its own layer, so that waits for the single collider.
    return body &&
           (triggers == QueryTriggers::Collide || body->kind() != CollisionBody::Kind::Trigger);
}

// Bullet calls addSingleResult for each hit, and the fraction it returns is how far along the ray
// further hits still count. Nearest mode shortens the ray with every hit it accepts; collect-all
// mode leaves it at full length.
template <class Admit>
struct RayHits : btCollisionWorld::RayResultCallback {
    RayHits(const glm::vec3& origin, const glm::vec3& end, QueryTriggers triggerRule,
            bool collectAll, Admit admitRule)
        : from(origin), to(end), triggers(triggerRule), all(collectAll), admit(admitRule) {}

    // Replaces Bullet's own group and mask test, so only MayReport decides here.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayReport(proxy, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const glm::vec3 point = from + (to - from) * result.m_hitFraction;
        // Stays -1 when Bullet sends no shape info; ColliderAt then has only the point to go by.
        int part = -1, index = -1;
        if (result.m_localShapeInfo) {
            part = result.m_localShapeInfo->m_shapePart;
            index = result.m_localShapeInfo->m_triangleIndex;
        }
        // BodyOf cannot give null here, since needsCollision has already turned away objects
        // without a body.
        Collider* collider = BodyOf(object)->ColliderAt(part, index, point);
        // Returning the unchanged fraction makes a refused collider transparent: the ray goes on
        // and can still hit what lies behind it.
        if (!collider || !admit(*collider)) return m_closestHitFraction;
        // Bullet may give the normal in the object's own frame; the basis turns it into world
        // space.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The fraction runs from 0 to 1 over the whole segment: 0.25 of a ray 10 long is a
        // distance of 2.5.
        RaycastHit hit{point, SafeNormalize(ToGlm(normal)),
                       result.m_hitFraction * glm::length(to - from), collider,
                       collider->attachedRigidbody()};
        if (all) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        // The first hit alone is kept, not listed: a ray per finger every frame allocates
        // nothing. Of hits at the same distance the first reported wins.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
        // Only nearer hits matter from here on.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = object;
        return result.m_hitFraction;
    }

    glm::vec3 from, to;
    QueryTriggers triggers;
    bool all;
    Admit admit;
    std::vector<RaycastHit> hits;  // every hit, when all are collected
    std::optional<RaycastHit> nearest;
};

// Gathers the colliders that touch the probe, each once however many contact points it has.
template <class Admit>
struct BallTouches : btCollisionWorld::ContactResultCallback {
    BallTouches(const btCollisionObject& ball, QueryTriggers triggerRule, Admit admitRule)
        : probe(ball), triggers(triggerRule), admit(admitRule) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayReport(proxy, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0,
                             int part0, int index0, const btCollisionObjectWrapper* wrap1,
                             int part1, int index1) override {
        // The probe may come as either side of the pair, so the other side's point, part and index
        // must all be picked by the same test.
        const bool probeFirst = wrap0->getCollisionObject() == &probe;
        const btCollisionObject* other =
            probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        const glm::vec3 where =
            ToGlm(probeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
        Collider* collider = BodyOf(other)->ColliderAt(probeFirst ? part1 : part0,
                                                       probeFirst ? index1 : index0, where);
        if (collider && admit(*collider) &&
            std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return 0.0f;
    }

    const btCollisionObject& probe;
    QueryTriggers triggers;
    Admit admit;
    std::vector<Collider*> found;
};

}  // namespace

// Goes by the layer of the collider's own object, not that of its Rigidbody's.
bool Physics3D::Admits(const Collider& collider, uint32_t layerMask, QueryTriggers triggers) const {
    return InMask(collider.gameObject().layer(), layerMask) &&
           (triggers == QueryTriggers::Collide || !collider.isTrigger());
}

bool Physics3D::Refused(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance) const {
    // The squared length must exceed 1e-12, a length of about 1e-6, so that normalizing is sound.
    // An infinite distance passes and is cut to kFarthest later.
    const bool ok = IsFinite(origin) && IsFinite(direction) &&
                    glm::dot(direction, direction) > 1e-12f && !std::isnan(maxDistance) &&
                    maxDistance >= 0.0f;
    if (!ok) {
        log::Warning("Physics3D: ray from " + Describe(origin) + " along " + Describe(direction) +
                     " over " + Describe(maxDistance) +
                     " refused: it needs a finite origin, a direction and a distance of 0 or more");
    }
    return !ok;
}

std::optional<RaycastHit> Physics3D::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance, uint32_t layerMask,
                                             QueryTriggers triggers) {
    if (Refused(origin, direction, maxDistance)) return std::nullopt;
    SyncTransforms();
    // Normalizing makes maxDistance a world length: direction (0, 0, 5) with distance 10 ends 10
    // away, not 50. The cut to kFarthest also keeps infinity out of the product, where a zero
    // component would turn into NaN.
    const glm::vec3 end = origin + glm::normalize(direction) * std::min(maxDistance, kFarthest);
    auto admit = [&](const Collider& c) { return Admits(c, layerMask, triggers); };
    RayHits<decltype(admit)> ray(origin, end, triggers, false, admit);
    bullet_->dynamics().rayTest(ToBullet(origin), ToBullet(end), ray);
    return ray.nearest;
}

std::vector<RaycastHit> Physics3D::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, uint32_t layerMask,
                                              QueryTriggers triggers) {
    if (Refused(origin, direction, maxDistance)) return {};
    SyncTransforms();
    const glm::vec3 end = origin + glm::normalize(direction) * std::min(maxDistance, kFarthest);
    auto admit = [&](const Collider& c) { return Admits(c, layerMask, triggers); };
    RayHits<decltype(admit)> ray(origin, end, triggers, true, admit);
    bullet_->dynamics().rayTest(ToBullet(origin), ToBullet(end), ray);
    std::vector<RaycastHit>& hits = ray.hits;
    // Equal distances fall back to the link id, which gives ties between colliders a fixed order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->link_->id < b.collider->link_->id;
    });
    // A ray crosses a mesh at many triangles: each collider is reported at its nearest.
    std::vector<RaycastHit> once;
    // Works only on sorted hits, as the first one seen of a collider is then its nearest: A at 4,
    // B at 3 and A at 2 sort to A2, B3, A4 and leave A2, B3.
    for (const RaycastHit& hit : hits) {
        const bool seen = std::any_of(once.begin(), once.end(), [&](const RaycastHit& h) {
            return h.collider == hit.collider;
        });
        if (!seen) once.push_back(hit);
    }
    return once;
}

std::vector<Collider*> Physics3D::OverlapSphere(const glm::vec3& center, float radius,
                                                uint32_t layerMask, QueryTriggers triggers) {
    if (!IsFinite(center) || !IsPositive(radius)) {
        log::Warning("Physics3D: overlap ball at " + Describe(center) + " of radius " +
                     Describe(radius) + " refused: it needs a finite centre and radius above 0");
        return {};
    }
    SyncTransforms();
    // The probe is never added to the world and holds only a pointer to the shape, so the ball is
    // declared first and outlives it.
    btSphereShape ball(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(ToBullet(Pose{center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}));
    auto admit = [&](const Collider& c) { return Admits(c, layerMask, triggers); };
    BallTouches<decltype(admit)> touches(probe, triggers, admit);
    bullet_->dynamics().contactTest(&probe, touches);
    // Contacts arrive in Bullet's order; sorting by link id gives the fixed order callers are
    // promised.
    std::sort(touches.found.begin(), touches.found.end(),
              [](const Collider* a, const Collider* b) { return a->link_->id < b->link_->id; });
    return touches.found;
}

}  // namespace engine

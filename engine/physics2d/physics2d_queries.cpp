/*
 * Answers ray and point queries against the Box2D world, in the scene's own units. A query checks
 * its input, syncs transforms so the fixtures stand where the scene does, then lets Box2D search
 * and maps the fixtures found back to colliders. The world-wide queries skip triggers and apply a
 * layer mask; a collider's own OverlapPoint does neither. Raycast is the first entry of
 * RaycastAll, so both follow the same rules.
 */
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/physics2d/box2d_units.h"
#include "engine/physics2d/box2d_world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collider2d_link.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

namespace {

using box2d_units::FromBox2D;
using box2d_units::ToBox2D;

// Box2D needs an end point; nothing in a scene lies further than this.
constexpr float kFarthest = 1e5f;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// One fixture holding the point is enough; an empty list holds nothing.
bool Holds(const std::vector<b2Fixture*>& fixtures, const b2Vec2& point) {
    return std::any_of(fixtures.begin(), fixtures.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(point); });
}

struct RayHits : b2RayCastCallback {
    RayHits(const glm::vec2& from, float length, uint32_t mask, bool collectAll)
        : origin(from), reach(length), layerMask(mask), all(collectAll) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        // Box2D reads -1 as "ignore this fixture and go on", leaving the ray's length as it was.
        // Returning 0 would end the cast.
        constexpr float kSkip = -1.0f;
        Collider2D* collider = ColliderOf(fixture);
        // StartsInside comes last because it may walk all the fixtures on the body.
        if (!collider || fixture->IsSensor() ||
            !InMask(collider->gameObject().layer(), layerMask) || StartsInside(*fixture)) {
            return kSkip;
        }
        // The fraction is of the whole ray, which is reach long: 0.25 of a reach of 8 is a
        // distance of 2.
        hits.push_back({FromBox2D(point),
                        glm::vec2(SafeNormalize(glm::vec3(normal.x, normal.y, 0.0f))),
                        fraction * reach, collider, collider->attachedRigidbody()});
        // The nearest so far clips the rest of the ray; for all hits the ray goes on.
        return all ? 1.0f : fraction;
    }

    // A ray that starts inside a collider passes out of it unreported. A collider's fixtures
    // all sit on the body of the one hit.
    bool StartsInside(b2Fixture& hit) {
        const Collider2D* collider = ColliderOf(&hit);
        // The answer is the same for the whole ray, so it is worked out once per collider and
        // remembered.
        for (const auto& [c, inside] : checked) {
            if (c == collider) return inside;
        }
        bool inside = false;
        // Testing just the fixture hit would not do: a ray can start in one triangle of a concave
        // polygon and then enter another, which must not count as a hit. Edges have no inside, so
        // a line collider never hides itself this way.
        for (b2Fixture* f = hit.GetBody()->GetFixtureList(); f && !inside; f = f->GetNext()) {
            inside = ColliderOf(f) == collider && f->TestPoint(ToBox2D<b2Vec2>(origin));
        }
        checked.emplace_back(collider, inside);
        return inside;
    }

    glm::vec2 origin;
    float reach;
    uint32_t layerMask;
    bool all;
    std::vector<std::pair<const Collider2D*, bool>> checked;
    std::vector<RaycastHit2D> hits;
};

struct PointProbe : b2QueryCallback {
    PointProbe(const glm::vec2& at, uint32_t mask) : point(ToBox2D<b2Vec2>(at)), layerMask(mask) {}

    // Box2D offers fixtures whose bounding boxes meet the query box, so TestPoint makes the real
    // decision. Returning false ends the search: with overlapping colliders the first one offered
    // wins, in no promised order.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if (collider && !fixture->IsSensor() && InMask(collider->gameObject().layer(), layerMask) &&
            fixture->TestPoint(point)) {
            found = collider;
            return false;
        }
        return true;
    }

    b2Vec2 point;
    uint32_t layerMask;
    Collider2D* found = nullptr;
};

}  // namespace

// Collider2D's own test lives here, with the other Box2D queries.
bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    // A point that is not finite gives a quiet false here, while Physics2D::OverlapPoint warns
    // about it.
    if (!link_->physics || !IsFinite(point)) return false;
    link_->physics->SyncTransforms();
    return Holds(link_->fixtures, ToBox2D<b2Vec2>(point));
}

bool Physics2D::Refused(const glm::vec2& origin, const glm::vec2& direction, float distance) const {
    // A direction shorter than about 1e-6 is refused, as it could not be normalized reliably. An
    // infinite distance passes and is cut to kFarthest later.
    const bool ok = IsFinite(origin) && IsFinite(direction) &&
                    glm::dot(direction, direction) > 1e-12f && !std::isnan(distance) &&
                    distance >= 0.0f;
    if (!ok) {
        log::Warning("Physics2D: ray from " + Describe(origin) + " along " + Describe(direction) +
                     " over " + Describe(distance) +
                     " refused: it needs a finite origin, a direction and a distance of 0 or more");
    }
    return !ok;
}

std::optional<RaycastHit2D> Physics2D::Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                               float distance, uint32_t layerMask) {
    // Box2D reports hits in no set order, so the nearest is known only after RaycastAll has sorted
    // them. A refused ray gives an empty list and so no hit.
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance, uint32_t layerMask) {
    if (Refused(origin, direction, distance)) return {};
    SyncTransforms();
    const float reach = std::min(distance, kFarthest);
    // A distance of 0 is accepted without a warning but hits nothing; Box2D needs a ray with some
    // length.
    if (reach <= 0.0f) return {};
    const glm::vec2 end = origin + glm::normalize(direction) * reach;
    RayHits ray(origin, reach, layerMask, true);
    box2d_->world().RayCast(&ray, ToBox2D<b2Vec2>(origin), ToBox2D<b2Vec2>(end));
    std::vector<RaycastHit2D>& hits = ray.hits;
    // Equal distances are settled by the collider's id, so the result does not hang on the order
    // Box2D found them in.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->link_->id < b.collider->link_->id;
    });
    // A composite is one collider however many of its shapes the ray crosses.
    std::vector<RaycastHit2D> once;
    // The list is sorted, so the entry kept for a collider is its nearest: A at 2, B at 3, A at 5
    // becomes A at 2, B at 3.
    for (const RaycastHit2D& hit : hits) {
        const bool seen = std::any_of(once.begin(), once.end(), [&](const RaycastHit2D& h) {
            return h.collider == hit.collider;
        });
        if (!seen) once.push_back(hit);
    }
    return once;
}

Collider2D* Physics2D::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    if (!IsFinite(point)) {
        log::Warning("Physics2D: point test at " + Describe(point) +
                     " refused: the point must be finite");
        return nullptr;
    }
    SyncTransforms();
    PointProbe probe(point, layerMask);
    b2AABB box;
    // The box has a little width around the point and only picks candidates.
    box.lowerBound = ToBox2D<b2Vec2>(point - glm::vec2(1e-4f));
    box.upperBound = ToBox2D<b2Vec2>(point + glm::vec2(1e-4f));
    box2d_->world().QueryAABB(&probe, box);
    return probe.found;
}

}  // namespace engine

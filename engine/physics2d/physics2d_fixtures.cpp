/*
 * Builds the Box2D fixtures of each collider and keeps them in step with the scene. SyncFixtures
 * compares a collider with what its link recorded at the last build, then rebuilds it, refilters
 * it or leaves it alone. BuildFixtures drops the old fixtures, asks the collider for shapes in the
 * body's frame and makes fixtures from them. Mass comes last, because Box2D works a body's mass
 * out afresh as fixtures come and go.
 */
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box2d_units.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collider2d_link.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

namespace {

// Surfaces grip a little and do not bounce, as the game's levels expect of every collider.
constexpr float kFriction = 0.4f;
constexpr float kRestitution = 0.0f;

using box2d_units::ToBox2D;

// The definition is taken by value so that each call can set its shape pointer. CreateFixture
// clones the shape, so the local shapes may go out of scope afterwards.
void AddFixtures(b2Body& body, const Shape2D& shape, b2FixtureDef definition,
                 std::vector<b2Fixture*>& fixtures) {
    switch (shape.kind) {
        case Shape2D::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = ToBox2D<b2Vec2>(shape.center);
            circle.m_radius = box2d_units::ToUnits(shape.radius);
            definition.shape = &circle;
            fixtures.push_back(body.CreateFixture(&definition));
            break;
        }
        case Shape2D::Kind::Polygon: {
            b2Vec2 corners[b2_maxPolygonVertices];
            const int count =
                static_cast<int>(std::min<size_t>(shape.points.size(), b2_maxPolygonVertices));
            for (int i = 0; i < count; ++i) corners[i] = ToBox2D<b2Vec2>(shape.points[i]);
            b2PolygonShape polygon;
            polygon.Set(corners, count);
            definition.shape = &polygon;
            fixtures.push_back(body.CreateFixture(&definition));
            break;
        }
        // A line of n points gives n - 1 edges, so 4 points give 3. Writing the test as i + 1 <
        // size keeps an empty list from wrapping round.
        case Shape2D::Kind::Line:
            // Two-sided edges: Box2D's chains collide from one side only.
            for (size_t i = 0; i + 1 < shape.points.size(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(ToBox2D<b2Vec2>(shape.points[i]),
                                 ToBox2D<b2Vec2>(shape.points[i + 1]));
                definition.shape = &edge;
                fixtures.push_back(body.CreateFixture(&definition));
            }
            break;
    }
}

}  // namespace

void Physics2D::DropFixtures(Collider2D& collider) {
    Collider2DLink& link = *collider.link_;
    // Without a Box2D body there is nothing to destroy the fixtures on, so the pointers are only
    // forgotten.
    if (link.body && link.body->body()) {
        for (b2Fixture* fixture : link.fixtures) link.body->body()->DestroyFixture(fixture);
    }
    link.fixtures.clear();
    link.built = false;
}

void Physics2D::BuildFixtures(Collider2D& collider) {
    DropFixtures(collider);
    Collider2DLink& link = *collider.link_;
    b2Body* body = link.body ? link.body->body() : nullptr;
    // DropFixtures has left built false, so a later SyncFixtures tries again once there is a body.
    if (!body) return;
    const glm::mat4 worldToBody = link.body->WorldToFrame();
    std::vector<Shape2D> shapes;
    collider.AppendShapes(worldToBody, shapes);
    b2FixtureDef definition;
    definition.friction = kFriction;
    definition.restitution = kRestitution;
    definition.isSensor = collider.isTrigger();
    // A trigger adds no mass and does not move the centre of mass.
    definition.density = collider.isTrigger() ? 0.0f : 1.0f;
    // The contact and query callbacks read this pointer to get from a fixture back to its
    // collider, so the fixtures must not outlive the collider.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    for (const Shape2D& shape : shapes) AddFixtures(*body, shape, definition, link.fixtures);
    link.affine = Affine2::FromMatrix(worldToBody * collider.transform().localToWorldMatrix());
    if (!link.affine.IsFinite() && !link.reportedBadFrame) {
        log::Warning("Physics2D: the transform of \"" + collider.gameObject().name() +
                     "\" is not finite; its collider takes no part until it is");
    }
    // One warning covers a whole bad spell; a finite build clears the flag, so a later failure
    // warns again.
    link.reportedBadFrame = !link.affine.IsFinite();
    // Set even when no shape came out, so an empty collider is not rebuilt on every sync.
    link.built = true;
    link.geometryChanged = false;
    link.layer = collider.gameObject().layer();
}

void Physics2D::SyncFixtures() {
    // Read and cleared before the walk, so all the colliders see the same value.
    const bool refilterAll = filtersChanged_;
    filtersChanged_ = false;
    std::vector<Body2D*> reweigh;
    for (Collider2D* collider : colliders_) {
        Collider2DLink& link = *collider->link_;
        if (!link.body) continue;
        bool rebuild = link.geometryChanged || !link.built;
        if (!rebuild && collider->FollowsItsTransform()) {
            // This is the collider's place relative to its body. A child moved against its body
            // changes it and needs new fixtures; a body and collider that move together do not.
            const Affine2 now = Affine2::FromMatrix(link.body->syncedWorldToFrame() *
                                                    collider->transform().localToWorldMatrix());
            rebuild = !now.Same(link.affine);
        }
        if (rebuild) {
            BuildFixtures(*collider);
            // A body is listed once however many of its colliders were rebuilt: three rebuilt
            // colliders on it still mean one ApplyMass.
            if (std::find(reweigh.begin(), reweigh.end(), link.body) == reweigh.end()) {
                reweigh.push_back(link.body);
            }
        } else if (refilterAll || link.layer != collider->gameObject().layer()) {
            link.layer = collider->gameObject().layer();
            // Existing contacts keep their old filter result until Box2D is asked to look again.
            // Rebuilt fixtures are new and need no such call.
            for (b2Fixture* fixture : link.fixtures) fixture->Refilter();
        }
    }
    for (Body2D* body : reweigh) body->ApplyMass();
}

void Physics2D::Regenerate(CompositeCollider2D& composite) {
    RefreshStructure();
    GatherMembers(composite);
    Collider2DLink& link = *composite.link_;
    // The members have been gathered even when there is no body to build on.
    if (!link.body) return;
    BuildFixtures(composite);
    link.body->ApplyMass();
}

}  // namespace engine

// A Rigidbody gathers its colliders in one compound shape: only a collider moving within its body
// costs a rebuild, never the body moving as a whole, and the shape is where the transforms say.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/physics3d/physics3d_fixture.h"

namespace {

using namespace physics3d_test;
using engine::BoxCollider;

// A ring like the helix tower's: a kinematic body under a turning tower, carrying flat sectors
// that are turned about up and stretched, each with its box on a child of its own.
struct Tower {
    explicit Tower(PhysicsScene& scene) {
        stand = scene.world.CreateObject("Stand");
        tower = stand->CreateChild("Tower");
        ring = tower->CreateChild("Ring");
        ring->transform().SetLocalPosition(vec3(0, 2, 0));
        ring->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        for (int i = 0; i < 6; ++i) {
            Object* sector = ring->CreateChild("Sector");
            sector->transform().SetLocalEulerAngles(vec3(0, 60.0f * static_cast<float>(i), 0));
            sector->transform().SetLocalScale(vec3(1.3f, 0.4f, 0.7f));
            Object* slab = sector->CreateChild("Slab");
            slab->transform().SetLocalPosition(vec3(1.5f, 0, 0));
            slab->AddComponent<BoxCollider>()->SetSize(vec3(1, 0.5f, 0.8f));
            slabs.push_back(slab);
        }
    }

    Object* stand;
    Object* tower;
    Object* ring;
    std::vector<Object*> slabs;
};

TEST(Compound3D, OnlyACollidersMoveWithinItsBodyRebuildsTheBodysShape) {
    constexpr int kSteps = 720;
    struct Case {
        const char* name;
        std::function<void(Tower&)> prepare;
        std::function<void(Tower&, int step)> move;
        bool rebuilds;
    };
    const auto nothing = [](Tower&) {};
    const Case cases[] = {
        {"the tower turns about up", nothing,
         [](Tower& t, int) { t.tower->transform().Rotate(vec3(0, 1, 0), 0.5f); }, false},
        {"the tower turns about a slanted axis and slides", nothing,
         [](Tower& t, int step) {
             t.tower->transform().Rotate(vec3(1, 2, 3), 7.3f);
             t.tower->transform().Translate(vec3(0.01f * static_cast<float>(step % 7), 0, 0));
         },
         false},
        {"a stretched tower turns about its own up",
         [](Tower& t) { t.tower->transform().SetLocalScale(vec3(2, 0.5f, 2)); },
         [](Tower& t, int) { t.tower->transform().Rotate(vec3(0, 1, 0), 0.5f); }, false},
        {"the ring turns and rises", nothing,
         [](Tower& t, int) {
             t.ring->transform().Rotate(vec3(0, 1, 0), -1.1f);
             t.ring->transform().Translate(vec3(0, 0.001f, 0));
         },
         false},
        {"a slab slides in the ring", nothing,
         [](Tower& t, int step) {
             t.slabs[2]->transform().SetLocalPosition(
                 vec3(1.5f + 0.0001f * static_cast<float>(step + 1), 0, 0));
         },
         true},
        {"a sector turns in the ring", nothing,
         [](Tower& t, int) { t.slabs[4]->parent()->transform().Rotate(vec3(0, 1, 0), 0.5f); },
         true},
        // The stand's stretch shears the ring differently at every turn of the tower.
        {"the tower turns in a stretched stand",
         [](Tower& t) { t.stand->transform().SetLocalScale(vec3(1, 1, 3)); },
         [](Tower& t, int) { t.tower->transform().Rotate(vec3(0, 1, 0), 0.5f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        Tower tower(scene);
        c.prepare(tower);
        scene.runner.RunFrame();
        const uint64_t before = scene.physics.compoundRebuilds();
        for (int step = 0; step < kSteps; ++step) {
            c.move(tower, step);
            scene.runner.RunFrame();
        }
        EXPECT_EQ(scene.physics.compoundRebuilds() - before, c.rebuilds ? kSteps : 0);

        // Rebuilt or not, every slab is where its transform now puts it: a ray down its own up
        // axis meets the top of its box.
        for (Object* slab : tower.slabs) {
            const engine::Transform& at = slab->transform();
            const vec3 up = glm::normalize(at.TransformVector(vec3(0, 1, 0)));
            auto hit = scene.physics.Raycast(at.position() + 5.0f * up, -up, 10.0f);
            ASSERT_TRUE(hit);
            EXPECT_EQ(&hit->collider->gameObject(), slab);
            EXPECT_NEAR(at.InverseTransformPoint(hit->point).y, 0.25f, 1e-3f);
        }
    }
}

}  // namespace

#pragma once
// Small scenes for the 3-D physics tests: a world on the headless runner whose frames last one
// fixed step (0.02 s), so every frame runs exactly one physics step, and builders for the usual
// bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/contact_log.h"

namespace physics3d_test {

using engine::Object;
using glm::vec3;
using test_support::ContactLog;
using test_support::Near;

class PhysicsScene {
public:
    PhysicsScene() : physics(engine::Physics3D::Of(world)) {}

    // Static unless it is given a Rigidbody.
    Object* Box(const std::string& name, const vec3& position, const vec3& size) {
        Object* o = world.CreateObject(name);
        o->transform().SetPosition(position);
        o->AddComponent<engine::BoxCollider>()->SetSize(size);
        return o;
    }

    Object* Ball(const std::string& name, const vec3& position, float radius = 0.5f) {
        Object* o = world.CreateObject(name);
        o->transform().SetPosition(position);
        o->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        o->AddComponent<engine::Rigidbody>();
        return o;
    }

    void RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    engine::World world;
    platform::HeadlessRunner runner{world, 0.02};
    engine::Physics3D& physics;
};

}  // namespace physics3d_test

#pragma once
// Small 2-D scenes: a world on the headless runner whose frames last one fixed step, so each
// frame runs exactly one physics step, and builders for the usual bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/contact_log.h"

namespace physics2d_test {

using engine::Object;
using glm::vec2;
using glm::vec3;
using test_support::ContactLog;
using test_support::Near;

class Scene2D {
public:
    explicit Scene2D(float step = 0.02f)
        : runner(world, step), physics(engine::Physics2D::Of(world)) {
        world.time().fixedDeltaTime = step;
    }

    // Static unless it is given a Rigidbody2D.
    Object* Box(const std::string& name, const vec2& position, const vec2& size) {
        Object* o = world.CreateObject(name);
        o->transform().SetPosition(vec3(position, 0));
        o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return o;
    }

    Object* Drop(const std::string& name, const vec2& position, float radius = 0.1f) {
        Object* o = world.CreateObject(name);
        o->transform().SetPosition(vec3(position, 0));
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        o->AddComponent<engine::Rigidbody2D>();
        return o;
    }

    // A composite on `name` gathering a child box for each entry (centre, size).
    Object* Composite(const std::string& name, const vec2& position,
                      const std::vector<std::pair<vec2, vec2>>& boxes) {
        Object* o = world.CreateObject(name);
        o->transform().SetPosition(vec3(position, 0));
        o->AddComponent<engine::CompositeCollider2D>();
        for (const auto& [center, size] : boxes) {
            Object* part = o->CreateChild("Part");
            part->transform().SetLocalPosition(vec3(center, 0));
            auto* box = part->AddComponent<engine::BoxCollider2D>();
            box->SetSize(size);
            box->SetUsedByComposite(true);
        }
        return o;
    }

    void RunSeconds(float seconds) {
        runner.RunFrames(
            static_cast<int>(seconds / static_cast<float>(runner.frameSeconds()) + 0.5f));
    }

    engine::World world;
    platform::HeadlessRunner runner;
    engine::Physics2D& physics;
};

}  // namespace physics2d_test

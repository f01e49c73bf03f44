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

namespace physics3d_test {

using engine::Object;
using glm::vec3;

inline ::testing::AssertionResult Near(const vec3& a, const vec3& b, float tolerance) {
    if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                         << b.x << ", " << b.y << ", " << b.z << ")";
}

// Writes down every contact callback its object gets, as "enter Other" and the like.
class ContactLog : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("enter", c.gameObject());
        lastEnter = c;
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("exit", c.gameObject()); }
    void OnTriggerEnter(engine::Collider& other) override {
        Note("trigger enter", other.gameObject());
    }
    void OnTriggerExit(engine::Collider& other) override {
        Note("trigger exit", other.gameObject());
    }

    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }

    std::vector<std::string> lines;
    engine::Collision lastEnter;

private:
    void Note(const char* what, const Object& other) {
        lines.push_back(std::string(what) + " " + other.name() + " (" + other.tag() + ")");
    }
};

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

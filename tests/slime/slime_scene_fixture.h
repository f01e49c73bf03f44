#pragma once
// The slime as the main scene builds it, on the headless back end, touched through the real
// touch input: fingers go down at the screen points above points of the slime.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "platform/headless/headless_runner.h"
#include "slime/mesh_deformer.h"
#include "slime/slime_scene.h"
#include "slime/slime_settings.h"
#include "tests/support/headless_world.h"

namespace slime_test {

class SlimeSceneFixture : public test_support::HeadlessTest {
protected:
    void Build(slime::SlimeSceneOptions options = {}) {
        world.scenes().Register("Slime", 0, [options](engine::World& w, engine::Scene&) {
            slime::BuildSlime(w, options);
        });
        world.scenes().LoadSceneNow("Slime");
        deformer = slime::MeshDeformer::Instance();
        settings = slime::SlimeSettings::Instance();
    }

    // The pixel above a point of the slime given in its own local space.
    glm::vec2 ScreenAbove(glm::vec3 local) const {
        const glm::vec3 world = deformer->transform().TransformPoint(local);
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    void Press(int id, glm::vec3 local) { world.input().PointerDown(id, ScreenAbove(local)); }
    void Move(int id, glm::vec3 local) { world.input().PointerMove(id, ScreenAbove(local)); }
    void Lift(int id, glm::vec3 local) { world.input().PointerUp(id, ScreenAbove(local)); }

    size_t HeldBy(int finger) const {
        size_t n = 0;
        for (size_t i = 0; i < deformer->vertexCount(); ++i)
            n += deformer->isVertexUnderFinger[i] && deformer->fingerId[i] == finger;
        return n;
    }

    slime::MeshDeformer* deformer = nullptr;
    slime::SlimeSettings* settings = nullptr;
};

}  // namespace slime_test

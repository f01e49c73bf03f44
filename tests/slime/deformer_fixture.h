#pragma once
// A slime of a few vertices with scripted fingers: each frame every touch the engine lists
// presses the deformer at the world point the test gave that finger, as the touch input does
// with the point its ray hits.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "platform/headless/headless_runner.h"
#include "slime/additional_settings.h"
#include "slime/mesh_deformer.h"
#include "tests/support/headless_world.h"

namespace slime_test {

class ScriptedFingers : public engine::Component {
public:
    // Between the deformer's per-frame step and the default order, like the touch input.
    int ExecutionOrder() const override { return slime::MeshDeformer::kExecutionOrder + 1; }
    void Update() override {
        for (const engine::Touch& touch : world().input().touches()) {
            const auto it = points.find(touch.fingerId);
            if (it != points.end())
                slime::MeshDeformer::Instance()->AddDeformingForce(it->second, 10, touch.fingerId);
        }
    }
    std::map<int, glm::vec3> points;
};

class DeformerFixture : public test_support::HeadlessTest {
protected:
    // The deformer's frame is the world's, so local and world points are the same.
    void MakeSlime(const std::vector<glm::vec3>& vertices,
                   const std::vector<uint32_t>& triangles = {},
                   const slime::VertexFlags& border = {}) {
        slime = world.CreateObject("Slime");
        auto* smr = slime->AddComponent<engine::SkinnedMeshRenderer>();
        mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(vertices);
        if (!triangles.empty()) mesh->SetTriangles(triangles);
        smr->SetSharedMesh(mesh);
        deformer = slime->AddComponent<slime::MeshDeformer>();
        deformer->isVertexBorder = border.empty() ? slime::VertexFlags(vertices.size(), 0) : border;
        deformer->Init();
        fingers = world.CreateObject("Fingers")->AddComponent<ScriptedFingers>();
    }

    slime::AdditionalSettings* AddEffects() {
        engine::Object* o = world.CreateObject("Effects");
        auto* adds = o->AddComponent<slime::AdditionalSettings>();
        adds->wavePoint = o->CreateChild("WavePoint");
        deformer->adds = adds;
        return adds;
    }

    // Puts a finger down (or moves it) at a world point; the engine lists it from the next frame.
    void Press(int id, glm::vec3 point) {
        if (!fingers->points.contains(id)) world.input().PointerDown(id, {0, 0});
        fingers->points[id] = point;
    }
    void Lift(int id) { world.input().PointerUp(id, {0, 0}); }

    void Frame(int count = 1) { runner.RunFrames(count); }

    engine::Object* slime = nullptr;
    std::shared_ptr<engine::Mesh> mesh;
    slime::MeshDeformer* deformer = nullptr;
    ScriptedFingers* fingers = nullptr;
};

}  // namespace slime_test

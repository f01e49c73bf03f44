#pragma once
// Turns the frame's touches into presses on the slime: each of the first maxTouches touches
// casts the main camera's ray through its screen position, and where the ray meets the slime's
// collider (lifted a little above it) the finger presses the deformer. Touches the UI has taken
// never reach the slime.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "slime/mesh_deformer.h"

namespace engine {
class Label;
}

namespace slime {

class MeshDeformerInput : public engine::Component {
public:
    // Right after the deformer's per-frame step, before everything else that reads the flags.
    static constexpr int kExecutionOrder = MeshDeformer::kExecutionOrder + 1;

    int maxTouches = 4;
    float force = 10;
    float forceOffset = 0.1f;
    engine::Handle<engine::Label> debugLabel;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Start() override;
    void Update() override;

private:
    void TouchInput();
    void ApplyForceToPoint(glm::vec3 screenPosition, int fingerId);
};

}  // namespace slime

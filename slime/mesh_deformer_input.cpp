#include "slime/mesh_deformer_input.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/platform/screen_sleep.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_router.h"

namespace slime {

void MeshDeformerInput::Start() {
    world().time().timeScale = 1;
    // A player watching the slime settle touches nothing for a while; the screen stays on.
    engine::SetScreenSleepTimeout(world(), engine::SleepTimeout::NeverSleep);
}

void MeshDeformerInput::Update() {
    TouchInput();
}

void MeshDeformerInput::TouchInput() {
    const std::vector<engine::Touch>& touches = world().input().touches();
    engine::UIRouter& ui = engine::UIRouter::Of(world());
    for (int k = 0; k < static_cast<int>(touches.size()) && k != maxTouches; ++k) {
        const engine::Touch& touch = touches[static_cast<size_t>(k)];
        // A press on a button, or anything under a dialog, is not a press on the slime.
        if (ui.IsTouchTaken(touch.fingerId)) continue;
        ApplyForceToPoint(glm::vec3(touch.position, 0.0f), touch.fingerId);
    }
}

// A touch squeezes the slime whose collider it hits (the play slime or a decorative one), so
// no slime takes another's touches; a hit on anything else goes to the play slime, as always.
void MeshDeformerInput::ApplyForceToPoint(glm::vec3 screenPosition, int fingerId) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    const auto hit = engine::Physics3D::Of(world()).Raycast(ray.origin, ray.direction);
    if (!hit) return;
    MeshDeformer* deformer =
        hit->collider ? hit->collider->gameObject().GetComponentInParent<MeshDeformer>() : nullptr;
    if (!deformer) deformer = MeshDeformer::Instance();
    // A switched-off deformer clears no hold flags and writes no mesh: a press now would leave
    // vertices caught, unseen, and the slime reading as touched until it is switched on again.
    if (!deformer || !deformer->isActiveAndEnabled()) return;
    const glm::vec3 point = hit->point + glm::vec3(0.0f, 1.0f, 0.0f) * forceOffset;
    deformer->AddDeformingForce(point, force, fingerId);
}

}  // namespace slime

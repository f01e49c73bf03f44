#include "games/paint_pop/paint_pop_part.h"

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/tweens.h"

namespace paint_pop {
namespace {

constexpr float kPushOut = 0.08f;
constexpr float kPushBack = 0.1f;

}  // namespace

void PaintPop_Part::ActivateTweenHit() {
    for (auto it = tweensHit.rbegin(); it != tweensHit.rend(); ++it) {
        if (!*it) continue;
        (*it)->ResetToBeginning();
        (*it)->PlayForward();
    }
}

void PaintPop_Part::EditorSet() {
    mr = gameObject().GetComponent<engine::MeshRenderer>();
    const glm::vec3 rest = transform().localPosition();
    // A segment is hit when it faces the shooter, so its push away from the shooter is inward,
    // toward the disk's middle, along its own outward axis (y) turned back.
    const glm::vec3 outward = transform().localRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 forward = transform().localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 pushed = rest + forward * kPushOut - outward * kPushBack;
    tweensHit.clear();
    for (engine::TweenPosition* tween : gameObject().GetComponents<engine::TweenPosition>()) {
        if (tween->tweenGroup == 1) {
            tween->from = rest;
            tween->to = pushed;
            tween->delay = 0;
        } else if (tween->tweenGroup == 2) {
            tween->from = pushed;
            tween->to = rest;
            tween->delay = kHitSeconds;
        } else {
            continue;
        }
        tween->duration = kHitSeconds;
        tween->ignoreTimeScale = false;
        tweensHit.emplace_back(tween);
    }
    tweenScaleStart = engine::Tweener::Find<engine::TweenScale>(gameObject(), 0);
}

}  // namespace paint_pop

#include "slime/bone_resizer.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/ui/tweens.h"

namespace slime {
namespace {

constexpr const char* kWallTag = "Wall";

}  // namespace

void BoneResizer::Awake() {
    tweenScale = gameObject().GetComponent<engine::TweenScale>();
    if (!tweenScale) {
        engine::log::Warning("BoneResizer on \"" + gameObject().name() + "\" has no scale tween");
        return;
    }
    tweenScale->SetEnabled(false);
    tweenScale->duration = tweenTime;
    tweenScale->to = scaleVector;
    tweenScale->onFinished.Add(this, "BoneResizer", [this] { Stop(); });
}

void BoneResizer::Stop() {
    tweenScale->SetEnabled(false);
    // Only the way back ends the return: a squash that finishes after the wall was left must
    // still spring back.
    if (!tweenScale->forward()) isReturn = false;
}

void BoneResizer::OnTriggerEnter(engine::Collider& other) {
    if (!tweenScale || !other.gameObject().CompareTag(kWallTag)) return;
    // Touching a wall again before springing back stays squashed.
    isReturn = false;
    resetTimer = 0;
    tweenScale->SetEnabled(true);
    tweenScale->PlayForward();
}

void BoneResizer::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(kWallTag)) isReturn = true;
}

void BoneResizer::Update() {
    if (!isReturn || !tweenScale) return;
    resetTimer += world().time().deltaTime;
    if (resetTimer >= resetTime) {
        resetTimer = 0;
        tweenScale->SetEnabled(true);
        tweenScale->PlayReverse();
    }
}

}  // namespace slime

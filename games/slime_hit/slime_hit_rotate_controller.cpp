/*
 * Loads a level's rotation steps into the inherited Rotator, scaled to that level's speed, and
 * starts them from the first.
 */
#include "games/slime_hit/slime_hit_rotate_controller.h"

#include "engine/core/instance.h"
#include "games/slime_hit/slime_hit_rules.h"

namespace slime_hit {

SlimeHit_RotateController::SlimeHit_RotateController() {
    // The ring turns in its own plane, however it is placed.
    rotateSpace = minigame::RotationSpace::Local;
    rotateAxis = glm::vec3(0.0f, 0.0f, 1.0f);
}

void SlimeHit_RotateController::Awake() {
    engine::Instance<SlimeHit_RotateController>::Set(this);
    Rotator::Awake();
}

void SlimeHit_RotateController::Init(int num) {
    isRotate = true;
    curProgram.clear();
    if (!presets.empty()) {
        const float multiplier = SpeedMultiplier(num);
        // The step is a copy, so the preset keeps its own speed and replaying a level does not
        // multiply it again. Programs repeat: with ten presets, index 12 plays preset 2.
        for (SlimeHit_RotateController_RotSet step :
             presets[static_cast<size_t>(std::max(num, 0)) % presets.size()].program) {
            step.speed *= multiplier;
            curProgram.push_back(step);
        }
    }
    curIndex = 0;
    StartRotate();
}

void SlimeHit_RotateController::Pause() {
    isRotate = false;
}

}  // namespace slime_hit

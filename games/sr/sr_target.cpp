/*
 * Keeps one target current and turns a hit on it into the end of the game. Awake claims the shared
 * instance slot, IsBall tells the ball's colliders from others, and OnHit colours the splat before
 * handing the reward to the controller. ColorFace tints the face from the current colour settings.
 */
#include "games/sr/sr_target.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "games/common/blot.h"
#include "games/sr/sr_ball.h"
#include "games/sr/sr_color_settings.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_road_generator.h"

namespace sr {

SR_Target* SR_Target::Instance() {
    return engine::Instance<SR_Target>::Get();
}

void SR_Target::Awake() {
    if (SR_Target* previous = Instance(); previous && previous != this) {
        // The placement is the root above the board, so destroying it takes the backstop and side
        // coins too. Without one, only the target's own object goes.
        world().Destroy(previous->placement ? previous->placement.get() : &previous->gameObject());
    }
    engine::Instance<SR_Target>::Set(this);
}

bool SR_Target::IsBall(const engine::Collider& collider) const {
    const SR_Ball* ball = SR_Ball::Instance();
    return ball && collider.gameObject().IsChildOf(&ball->gameObject());
}

void SR_Target::OnHit(const road_core::TargetReward& reward, bool onBoard) {
    const SR_Ball* ball = SR_Ball::Instance();
    const SR_RoadGenerator* generator = SR_RoadGenerator::Instance();
    // A miss skips the splat, but the reward below still reaches the controller.
    if (onBoard && blot && ball && generator) {
        const auto material = generator->GetMaterialColor(ball->color);
        if (auto* splat = blot->GetComponent<minigame::Blot>(); splat && material) {
            splat->ChangeColor(material->GetColor(engine::Material::kColor));
        }
    }
    if (SR_Controller* controller = SR_Controller::Instance()) {
        controller->GameOver_Target(reward.textScore, reward.money, reward.color);
    }
}

void SR_Target::ColorFace() {
    const SR_ColorSettings* colors = SR_ColorSettings::Instance();
    if (colorMaterial && colors) {
        colorMaterial->SetColor(engine::Material::kColor, colors->currentColorSettings.road[0]);
    }
}

}  // namespace sr

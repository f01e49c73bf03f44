/*
 * Keeps the current target reachable through Instance() and ties the shared road target to this
 * game's ball, controller and colours. The overrides look those up at the moment of the call and
 * skip their work, or answer false, when one is absent.
 */
#include "games/slime_road/radaz_ezuv_target.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "games/common/blot.h"
#include "games/slime_road/radaz_ezuv_ball.h"
#include "games/slime_road/radaz_ezuv_color_settings.h"
#include "games/slime_road/radaz_ezuv_controller.h"

namespace slime_road {

RadazEzuv_Target* RadazEzuv_Target::Instance() {
    return engine::Instance<RadazEzuv_Target>::Get();
}

void RadazEzuv_Target::Awake() {
    // The component sits on the swaying board, so the whole placement is destroyed; removing the
    // board alone would leave its backstop and gems behind.
    if (RadazEzuv_Target* previous = Instance(); previous && previous != this) {
        world().Destroy(previous->placement ? previous->placement.get() : &previous->gameObject());
    }
    engine::Instance<RadazEzuv_Target>::Set(this);
}

bool RadazEzuv_Target::IsBall(const engine::Collider& collider) const {
    const RadazEzuv_Ball* ball = RadazEzuv_Ball::Instance();
    return ball && collider.gameObject().IsChildOf(&ball->gameObject());
}

void RadazEzuv_Target::OnHit(const road_core::TargetReward& reward, bool onBoard) {
    // Only a hit on the board colours the splat, but the controller is told the reward either way.
    if (onBoard && blot) {
        const RadazEzuv_Ball* ball = RadazEzuv_Ball::Instance();
        if (auto* splat = blot->GetComponent<minigame::Blot>(); splat && ball) {
            splat->ChangeColor(ball->color());
        }
    }
    if (RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance()) {
        controller->GameOver_Target(reward.textScore, reward.money, reward.color);
    }
}

void RadazEzuv_Target::ColorFace() {
    const RadazEzuv_ColorSettings* colors = RadazEzuv_ColorSettings::Instance();
    if (colorMaterial && colors) {
        colorMaterial->SetColor(engine::Material::kColor, colors->currentColorSettings.road[1]);
    }
}

}  // namespace slime_road

/*
 * Passes presses on the claim button to the calendar controller and shows whether a claim is
 * possible. The controller switches it through EnableButton and DisableButton, which both end in
 * Show, where the flag, the tint and the touch area change together.
 */
#include "economy/daily_rewards/claim_button.h"

#include "economy/daily_rewards/daily_rewards_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace economy {
namespace {

constexpr glm::vec4 kGrey{0.55f, 0.55f, 0.55f, 1};

}  // namespace

void ClaimButton::Awake() {
    if (!buttonSprite) buttonSprite = gameObject().GetComponent<engine::SpriteWidget>();
    if (!buttonCollider) buttonCollider = gameObject().GetComponent<engine::HitArea>();
    if (!claimLabel) claimLabel = gameObject().GetComponentInChildren<engine::Label>();
}

void ClaimButton::Start() {
    // Looked up in Start because the controller registers itself in Awake.
    drc = DailyRewardsController::Instance();
    if (!drc) engine::log::Error("DailyRewardsController.Instance not found!");
}

void ClaimButton::OnClick() {
    if (drc && isEnabled) drc->ClaimReward();
}

void ClaimButton::EnableButton() {
    Show(true);
}

void ClaimButton::DisableButton() {
    Show(false);
}

void ClaimButton::Show(bool enabled) {
    isEnabled = enabled;
    const glm::vec4 tint = enabled ? glm::vec4(1) : kGrey;
    // Only the colour is replaced and the alpha stays: a sprite at alpha 0.5 turns grey at 0.5.
    if (buttonSprite) buttonSprite->color = glm::vec4(glm::vec3(tint), buttonSprite->color.a);
    if (claimLabel) claimLabel->color = glm::vec4(glm::vec3(tint), claimLabel->color.a);
    if (buttonCollider) buttonCollider->SetEnabled(enabled);
}

}  // namespace economy

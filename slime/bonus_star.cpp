/*
 * Shows a bonus star for a limited time and reacts when it is pressed. While the model is active,
 * Update looks for a press first and then counts the timer down; either ending hides the star and
 * restarts the cooldown of the TimeBasedItem on the same object. A press only asks for the dialog,
 * and the bonus itself starts in ActivateBonus.
 */
#include "slime/bonus_star.h"

#include "core/time_based_item.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_router.h"
#include "slime/zod_game.h"

namespace slime {

void BonusStar::Start() {
    timer_off = timeOff;
}

bool BonusStar::IsOwnBonusRunning() const {
    const ZodGame* game = ZodGame::Instance();
    if (!game) return false;
    // Each type looks at its own flag, so a running crystal bonus does not hold back a star of
    // another type.
    return type == TypeBonusInGame::X2_Crystal ? game->X2_Spawn_Crystal : game->isBonusActivate;
}

void BonusStar::BonusSetActive(bool _isActive) {
    if (_isActive) {
        if (const ZodGame* game = ZodGame::Instance()) {
            // A refused request leaves the star and its timer as they were.
            if (!game->IsCanGenerateCoinAndCrystal() || IsOwnBonusRunning()) return;
        }
        timer_off = timeOff;
    }
    Show(_isActive);
}

void BonusStar::Show(bool shown) {
    if (star3d) star3d->SetActive(shown);
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(shown);
}

// Only ever hides the star, and leaves the cooldown untouched.
void BonusStar::Check() {
    const ZodGame* game = ZodGame::Instance();
    if (game && (!game->IsCanGenerateCoinAndCrystal() || IsOwnBonusRunning())) Show(false);
}

void BonusStar::ActivateBonus() {
    ZodGame* game = ZodGame::Instance();
    if (!game) return;
    if (type == TypeBonusInGame::X2_Crystal) {
        game->Activate_X2_Crystal(true);
    } else {
        game->ActivateBonus(true);
    }
}

void BonusStar::OnClick() {
    if (auto* button = gameObject().GetComponent<core::TimeBasedItem>()) button->ShowUserDialog();
    Show(false);
    RestartCooldown();
}

void BonusStar::RestartCooldown() {
    auto* button = gameObject().GetComponent<core::TimeBasedItem>();
    // An item already unavailable keeps its last time.
    if (!button || !button->available) return;
    button->UpdateLastTime();
    button->available = false;
    button->UpdateEffect();
}

void BonusStar::Update() {
    if (!star3d || !star3d->activeSelf()) return;
    if (IsPressedThisFrame()) {
        OnClick();
        return;
    }
    // With timeOff at zero or below the star has no time limit. Otherwise it expires once: 0.01
    // left minus a 0.02 frame gives -0.01, which hides it.
    if (timer_off <= 0) return;
    timer_off -= world().time().deltaTime;
    if (timer_off <= 0) {
        Show(false);
        RestartCooldown();
    }
}

// A finger that comes down on the star's collider, and not on a button or under a dialog.
bool BonusStar::IsPressedThisFrame() const {
    const engine::Camera* camera = engine::Camera::main();
    const auto* box = gameObject().GetComponent<engine::BoxCollider>();
    if (!camera || !box || !box->enabled()) return false;
    engine::UIRouter& ui = engine::UIRouter::Of(world());
    for (const engine::Touch& touch : world().input().touches()) {
        if (touch.phase != engine::TouchPhase::Began || ui.IsTouchTaken(touch.fingerId)) continue;
        const engine::Ray ray = camera->ScreenPointToRay(glm::vec3(touch.position, 0.0f));
        const auto hit = engine::Physics3D::Of(world()).Raycast(ray.origin, ray.direction);
        // The ray must hit this very box, so a hit on another collider does not count as a press.
        if (hit && hit->collider == box) return true;
    }
    return false;
}

}  // namespace slime

/*
 * Takes a glass through an attempt: ResetGlass places and freezes it, SetEnablePhysics releases
 * it, and Update polls the water on a timer and the border every frame. Results go to
 * HG_Controller, and isGlassEnabled keeps a parked glass out of all this.
 */
#include "games/glass/hg_glass.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/glass/glass_rules.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_water_controller.h"

namespace glass {

void HG_Glass::Start() {
    SetSkin(world().store().GetInt(kSkinKey, 0));
}

void HG_Glass::SetSkin(int index) {
    const int valid = ValidIndexOr0(index, static_cast<int>(skins.size()));
    if (valid != index) engine::log::Error("_index >= spritesGlass.Length");
    // The size test covers a glass without skins, where even index 0 has no element.
    if (spriteRendererSkin && valid < static_cast<int>(skins.size())) {
        spriteRendererSkin->sprite = skins[static_cast<size_t>(valid)];
    }
    // Writing the checked index back replaces an invalid stored one.
    world().store().SetInt(kSkinKey, valid);
}

void HG_Glass::ResetGlass(const engine::Transform* tr) {
    isGlassFilled = false;
    isCheck = true;
    timerCheck = timeCheck;
    if (rb) {
        rb->SetVelocity(glm::vec2(0.0f));
        rb->SetAngularVelocity(0.0f);
    }
    isGlassEnabled = tr != nullptr;
    SetEnablePhysics(false);
    if (tr) {
        transform().SetPosition(tr->position());
        transform().SetRotation(tr->rotation());
    } else {
        transform().SetPosition(glm::vec3(kParkedPosition, 0.0f));
        transform().SetRotation(glm::quat(1, 0, 0, 0));
    }
}

std::vector<glm::vec2> HG_Glass::GetCheckVectors() const {
    std::vector<glm::vec2> points;
    for (const engine::Handle<engine::Object>& point : checkPoints) {
        // Missing points are skipped, so the water may be asked about fewer points than are
        // listed.
        if (!point) continue;
        const glm::vec3 p = point->transform().position();
        points.emplace_back(p.x, p.y);
    }
    return points;
}

void HG_Glass::SetEnablePhysics(bool enable) {
    if (!rb) return;
    // Enabling a parked glass leaves it static, so callers need not check whether it is in use.
    rb->SetBodyType(enable && isGlassEnabled ? engine::RigidbodyType2D::Dynamic
                                             : engine::RigidbodyType2D::Static);
}

void HG_Glass::Update() {
    // The parking spot, 100 units up, lies far beyond the default border of 5.6; without this
    // return a parked glass could lose the attempt.
    if (!isGlassEnabled) return;
    if (isCheck) {
        timerCheck -= world().time().deltaTime;
        if (timerCheck <= 0) {
            CheckFill();
            timerCheck = timeCheck;
        }
    }
    const glm::vec3 p = transform().position();
    // This runs for a filled glass too, and repeats every frame while the glass is outside.
    if (IsOutOfBorder(glm::vec2(p.x, p.y), border)) {
        if (HG_Controller* controller = engine::Instance<HG_Controller>::Get()) {
            controller->GameOver(false);
        }
    }
}

void HG_Glass::CheckFill() {
    HG_WaterController* water = engine::Instance<HG_WaterController>::Get();
    if (!water) return;
    const std::vector<glm::vec2> points = GetCheckVectors();
    if (!water->CheckGlassFill(points)) return;
    // Both flags change before the controller is told, so it finds this glass already full, and
    // the fill is not reported again until a reset.
    isGlassFilled = true;
    isCheck = false;
    if (HG_Controller* controller = engine::Instance<HG_Controller>::Get()) {
        controller->GlassFilled();
    }
}

}  // namespace glass

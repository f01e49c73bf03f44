/*
 * Dresses a ring for its type and reports its taking to the controller. Init needs ringType and
 * color set beforehand, and leaves the ring as it is without a renderer or a material for the
 * colour.
 */
#include "games/sr/sr_ring.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_road_generator.h"

namespace sr {

void SR_Ring::Init() {
    const SR_RoadGenerator* generator = SR_RoadGenerator::Instance();
    const std::shared_ptr<engine::Material> material =
        generator ? generator->GetMaterialColor(color) : nullptr;
    if (!mr || !material) return;
    switch (ringType) {
        case SR_Ring_Type::Selector:
            if (engine::Material* pane = mr->material(1)) {
                const glm::vec4 tint = material->GetColor(engine::Material::kColor);
                // The pane's own alpha is kept, so the tint does not change how see-through it is.
                const float alpha = pane->GetColor(engine::Material::kColor).a;
                pane->SetColor(engine::Material::kColor, glm::vec4(tint.r, tint.g, tint.b, alpha));
            }
            break;
        case SR_Ring_Type::Ball:
            mr->SetSharedMaterial(material);
            break;
        case SR_Ring_Type::Coin:
            break;
    }
}

void SR_Ring::Take() {
    // Marked before the controller is told, so StartPart skips this ring from now on even if no
    // controller exists.
    wasTaken_ = true;
    if (SR_Controller* controller = SR_Controller::Instance()) {
        controller->RingTake(*this, ringType != SR_Ring_Type::Selector);
    }
}

}  // namespace sr

/*
 * Picks a level's colour theme and spreads it over the ball, the road and ramp materials, the
 * level badges, the progress bar and the sky. SetSettings copies the theme into
 * currentColorSettings, and ApplyCurrentSettings pushes that copy out to whichever of those
 * objects exist. The road look is separate: it is read from the store, and a change of look
 * through ChangeRoad applies the colours again.
 */
#include "games/slime_road/radaz_ezuv_color_settings.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_widget.h"
#include "games/road_core/road_looks.h"
#include "games/slime_road/radaz_ezuv_ball.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_road_generator.h"

namespace slime_road {
namespace {

void Tint(const std::shared_ptr<engine::Material>& material, const glm::vec4& color) {
    if (material) material->SetColor(engine::Material::kColor, color);
}

// The sprite widget on the parent object of a label: the badge behind the number.
void TintBadgeOf(const engine::Handle<engine::Label>& label, const glm::vec4& color) {
    if (!label || !label->gameObject().parent()) return;
    if (auto* badge = label->gameObject().parent()->GetComponent<engine::SpriteWidget>()) {
        badge->color = color;
    }
}

}  // namespace

RadazEzuv_ColorSettings* RadazEzuv_ColorSettings::Instance() {
    return engine::Instance<RadazEzuv_ColorSettings>::Get();
}

void RadazEzuv_ColorSettings::Awake() {
    engine::Instance<RadazEzuv_ColorSettings>::Set(this);
}

int RadazEzuv_ColorSettings::storedRoad() const {
    return world().store().GetInt(kRoadKey, 0);
}

void RadazEzuv_ColorSettings::SetSettings(int index) {
    if (colorSettings.empty()) return;
    if (index < 0 || index >= static_cast<int>(colorSettings.size())) {
        engine::log::Error("Wrong Color Index (" + std::to_string(index) + ")");
        // A wrong index still gives the level a theme: it is logged and replaced by a random one
        // from the list. An empty list has already returned above, so there is something to draw
        // from.
        index = world()
                    .random()
                    .Stream(engine::RandomStreams::kEffects)
                    .Range(0, static_cast<int>(colorSettings.size()));
    }
    currentColorSettings = colorSettings[static_cast<size_t>(index)];
    currentColorSettings_Num = index;
    ApplyCurrentSettings(true);
}

void RadazEzuv_ColorSettings::SetSettings() {
    SetSettings(DebugColorIndex);
}

void RadazEzuv_ColorSettings::ApplyCurrentSettings(bool withRoad) {
    // The look comes before the tints because ChangeRoad works on the generator's materials, which
    // are coloured further down.
    if (withRoad) ChangeRoad(storedRoad());
    const ColorSetting& theme = currentColorSettings;
    if (RadazEzuv_Ball* ball = RadazEzuv_Ball::Instance()) ball->SetColor(theme.ballColor);

    const int look = storedRoad();
    if (RadazEzuv_RoadGenerator* generator = RadazEzuv_RoadGenerator::Instance();
        generator && generator->mats.size() >= 2) {
        // Only look 0 shows two stripe colours. With any other look both materials get road[1].
        Tint(generator->mats[0], look == 0 ? theme.road[0] : theme.road[1]);
        Tint(generator->mats[1], theme.road[1]);
    }
    if (jumper.size() >= 2) {
        Tint(jumper[0], theme.road[0]);
        Tint(jumper[1], theme.road[1]);
    }
    if (RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance()) {
        TintBadgeOf(controller->labelCurLevel, theme.road[1]);
        TintBadgeOf(controller->labelNextLevel, theme.ballColor);
        if (controller->progressBar) controller->progressBar->color = theme.road[1];
        if (controller->progressSlider && controller->progressSlider->thumb) {
            if (auto* thumb =
                    controller->progressSlider->thumb->GetComponent<engine::SpriteWidget>()) {
                thumb->color = theme.ballColor;
            }
        }
    }
    // The colours are given per vertex in the order bottom, top, top, bottom, so a mesh with any
    // other vertex count is left as it is.
    if (sky && sky->vertexCount() == 4) {
        const glm::vec4 colors[] = {theme.skyBottom, theme.skyTop, theme.skyTop, theme.skyBottom};
        sky->SetColors(colors);
    }
}

void RadazEzuv_ColorSettings::ChangeRoad(int roadNum) {
    RadazEzuv_RoadGenerator* generator = RadazEzuv_RoadGenerator::Instance();
    if (!generator) return;
    if (road_core::ChangeRoad(roadMaterials, generator->mats, roadNum, currentColorSettings.road[1],
                              world().store(), kRoadKey)) {
        // Passing false keeps this from calling ChangeRoad again. Passing true would let the two
        // methods call each other over and over whenever the change succeeds.
        ApplyCurrentSettings(false);
    }
}

}  // namespace slime_road

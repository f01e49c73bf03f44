/*
 * Blends a sprite through a palette, keeping the current step and the time spent in it. SetColors
 * starts the cycle over, while SetColor ends it by setting the count to 0, which makes Update
 * return early.
 */
#include "games/glass/hg_tube_sprite.h"

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "games/glass/glass_rules.h"

namespace glass {

void HG_TubeSprite::SetColors(const std::vector<glm::vec4>& colors) {
    if (colors.empty()) return;
    if (colors.size() == 1) {
        SetColor(colors.front());
        return;
    }
    if (!TubeColorSteps(static_cast<int>(colors.size()))) {
        engine::log::Error("Max 5");
        return;
    }
    currentCountColors = static_cast<int>(colors.size());
    colors_ = colors;
    step_ = 0;
    stepTime_ = 0;
    if (spriteRenderer) spriteRenderer->color = colors_.front();
}

void HG_TubeSprite::SetColor(const glm::vec4& color) {
    currentCountColors = 0;
    colors_.clear();
    // Only red, green and blue change, so an alpha set elsewhere, such as by a fade, survives.
    if (spriteRenderer)
        spriteRenderer->color = glm::vec4(glm::vec3(color), spriteRenderer->color.a);
}

void HG_TubeSprite::Update() {
    if (currentCountColors < 2 || !spriteRenderer) return;
    stepTime_ += world().time().unscaledDeltaTime;
    // A long frame may cross several steps. With 0.6 second steps, 0.8 seconds moves on one step
    // and leaves 0.2, a third of the way into the next blend. stepSeconds must be above zero for
    // the loop to end.
    while (stepTime_ >= stepSeconds) {
        stepTime_ -= stepSeconds;
        step_ = (step_ + 1) % currentCountColors;
    }
    const std::vector<std::pair<int, int>> steps = *TubeColorSteps(currentCountColors);
    const auto [from, to] = steps[static_cast<size_t>(step_)];
    const glm::vec4 color = glm::mix(colors_[static_cast<size_t>(from)],
                                     colors_[static_cast<size_t>(to)], stepTime_ / stepSeconds);
    spriteRenderer->color = glm::vec4(glm::vec3(color), spriteRenderer->color.a);
}

}  // namespace glass

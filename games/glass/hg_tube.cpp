/*
 * Places the spout picture at the level's spout, passes the palette to its coloured parts and
 * fades in the tweensAlpha sprites. ResetTube hides those sprites and StartTubeAnimation lets
 * Update raise their alpha to 1, so a reset belongs before each new fade.
 */
#include "games/glass/hg_tube.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "games/glass/hg_tube_sprite.h"
#include "games/glass/hg_water_spawn.h"

namespace glass {

void HG_Tube::SetColors(const std::vector<glm::vec4>& colors) {
    for (engine::Handle<HG_TubeSprite>& sprite : tubeSprites) {
        if (sprite) sprite->SetColors(colors);
    }
}

void HG_Tube::StartTubeAnimation() {
    fading_ = true;
}

void HG_Tube::ResetTube(const HG_WaterSpawn* waterSpawn) {
    fading_ = false;
    fade_ = 0;
    SetAlpha(0);
    if (!waterSpawn) return;
    // Behind the drops along the view, so the water shows coming out of it.
    transform().SetPosition(waterSpawn->transform().position() + glm::vec3(0, 0, 1) * 0.7f);
    transform().SetRotation(waterSpawn->transform().rotation());
}

void HG_Tube::Update() {
    if (!fading_) return;
    // At 0.4 fadeSeconds a 0.1 second frame adds 0.25. The lower bound on the divisor keeps a zero
    // duration from dividing by zero.
    fade_ = std::min(1.0f, fade_ + world().time().deltaTime / std::max(fadeSeconds, 1e-3f));
    SetAlpha(fade_);
    if (fade_ >= 1.0f) fading_ = false;
}

void HG_Tube::SetAlpha(float alpha) {
    for (engine::Handle<engine::SpriteRenderer>& sprite : tweensAlpha) {
        if (sprite) sprite->color.a = alpha;
    }
}

}  // namespace glass

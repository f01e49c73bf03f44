/*
 * Gives a splat its shape and turn once, in Start, which also sets the time of its removal; the
 * tint comes separately, through ChangeColor.
 */
#include "games/common/blot.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace minigame {

void Blot::Start() {
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    // With no shapes listed, the renderer keeps the sprite it has.
    if (spriteRenderer && !blotSprites.empty()) {
        const int pick = random.Range(0, static_cast<int>(blotSprites.size()));
        spriteRenderer->sprite = blotSprites[static_cast<size_t>(pick)];
    }
    if (isRandomRotate) transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), random.Range(0.0f, 360.0f));
    world().Destroy(&gameObject(), timeDestroy);
}

void Blot::ChangeColor(const glm::vec4& color) {
    if (spriteRenderer) spriteRenderer->color = color;
}

}  // namespace minigame

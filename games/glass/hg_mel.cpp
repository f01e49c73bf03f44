/*
 * Colours one line segment, thins out its joints at random and undoes the stretching of those that
 * remain. A dropped joint's handle is cleared at once, so FitJoints skips it.
 */
#include "games/glass/hg_mel.h"

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace glass {

void HG_Mel::Init(const glm::vec4& c) {
    if (body) body->color = c;
    engine::RandomStream& random = world().random().Stream("effects");
    bool keepNext = false;
    for (engine::Handle<engine::SpriteRenderer>& part : parts) {
        if (!part) continue;
        if (!keepNext && random.Range(0, 3) == 0) {
            world().Destroy(&part->gameObject());
            part = {};
            keepNext = true;
            continue;
        }
        keepNext = false;
        part->color = c;
    }
}

void HG_Mel::FitJoints(const glm::vec2& scale) {
    if (!(scale.x > 0 && scale.y > 0)) return;
    for (engine::Handle<engine::SpriteRenderer>& part : parts) {
        // With scale (4, 0.5) the local x becomes 0.125; the segment's own stretch of 4 brings it
        // back to 0.5, equal to the thickness.
        if (part) part->transform().SetLocalScale(glm::vec3(scale.y / scale.x, 1.0f, 1.0f));
    }
}

}  // namespace glass

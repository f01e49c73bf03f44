#pragma once
// One indicator of the blobs of a level: a blob in its colour while it waits to be thrown, an
// empty outline once it is, nothing when the level has fewer blobs.
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/slime_hit/slime_hit_rules.h"

namespace engine {
class SpriteWidget;
}

namespace slime_hit {

class SlimeHit_AttemptUI : public engine::Component {
public:
    SlimeHit_AttemptUI_State state = SlimeHit_AttemptUI_State::NotActive;
    engine::Handle<engine::SpriteWidget> disableUI;
    engine::Handle<engine::SpriteWidget> enableUI;
    glm::vec4 currentColor{1.0f};

    void ChangeState(SlimeHit_AttemptUI_State newState);
    // Opaque, on the waiting blob's picture.
    void SetColor(const glm::vec4& clr);
};

}  // namespace slime_hit

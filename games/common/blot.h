#pragma once
// A paint splat a ball leaves where it lands (the helix and the two road games): one of a few
// shapes, turned at random, tinted in the ball's colour, gone after a while so long games do not
// pile them up.
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace minigame {

class Blot : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::vector<std::shared_ptr<engine::Sprite>> blotSprites;
    bool isRandomRotate = true;
    float timeDestroy = 10.0f;

    void Start() override;
    void ChangeColor(const glm::vec4& color);
};

}  // namespace minigame

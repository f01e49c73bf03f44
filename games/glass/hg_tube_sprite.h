#pragma once
// A coloured part of the spout that cycles through the water's palette, one colour into the
// next and the last back into the first, so the spout shows what it pours.
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteRenderer;
}

namespace glass {

class HG_TubeSprite : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    // Seconds from one colour to the next.
    float stepSeconds = 0.6f;
    int currentCountColors = 0;

    void Update() override;

    // One colour holds still; more than the spout can cycle is refused ("Max 5"); none changes
    // nothing.
    void SetColors(const std::vector<glm::vec4>& colors);
    void SetColor(const glm::vec4& color);
    // The colour step running now, and how far through it.
    int step() const { return step_; }

private:
    std::vector<glm::vec4> colors_;
    int step_ = 0;
    float stepTime_ = 0.0f;
};

}  // namespace glass

#pragma once
// The "+ N" that floats up when a game pays, each to a slightly different place so that quick
// payouts do not stack on one spot.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Label;
class TweenPosition;
}  // namespace engine

namespace minigame {

class MiniGameReward : public engine::Component {
public:
    engine::Handle<engine::Label> rewardLabel;
    engine::Handle<engine::TweenPosition> tweenPos;
    glm::vec2 minEndPosition{-90.0f, 30.0f};
    glm::vec2 maxEndPosition{90.0f, 60.0f};

    void Start() override;
    // The end of the float: the label goes.
    void EndTween();
};

// Builds a reward label into a template's root: the label in `color`, rising for 0.9 s and fading
// out over its second half.
void BuildRewardLabel(engine::Object& root, glm::vec4 color);

}  // namespace minigame

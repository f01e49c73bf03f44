#pragma once
// The floating reward label ("Great!  +7") of a ring or the target, in the colour of what paid.
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Label;
class TweenPosition;
}  // namespace engine

namespace sr {

class SR_Reward : public engine::Component {
public:
    // Labels made close together float off to different places along this much width.
    static constexpr float kSpread = 160.0f;

    engine::Handle<engine::Label> rewardLabel_streak;
    engine::Handle<engine::Label> rewardLabel_value;
    engine::Handle<engine::TweenPosition> tweenPos;

    void Start() override;
    void ChangeText(const std::string& streakText, const std::string& valueText);
    void ChangeColor(const glm::vec4& color);
    // The end of its animation: the label goes.
    void EndTween();
};

}  // namespace sr

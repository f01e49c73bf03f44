#pragma once
// The small effects of the game: the floating reward label ("Great!  +7") and the burst of
// particles where a Ball ring was passed or the ball was lost.
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Label;
class ParticleSystem;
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

class SR_ParticleRingTake : public engine::Component {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;

    // System i takes colour i, for as many as both have.
    void SetColor(std::span<const glm::vec4> colors);
    void SetColor(const glm::vec4& color);
};

}  // namespace sr

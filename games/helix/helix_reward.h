#pragma once
// The "+ N" that floats up from the progress bar when a ring pays, each to a slightly different
// place so that quick payouts do not stack on one spot.
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Label;
class TweenPosition;
}  // namespace engine

namespace helix {

class HelixReward : public engine::Component {
public:
    engine::Handle<engine::Label> rewardLabel;
    engine::Handle<engine::TweenPosition> tweenPos;
    glm::vec2 minEndPosition{-90.0f, 30.0f};
    glm::vec2 maxEndPosition{90.0f, 60.0f};

    void Start() override;
    // The end of the float: the label goes.
    void EndTween();
};

}  // namespace helix

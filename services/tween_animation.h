#pragma once
// The press animation of a button: a hop on press, a scale back on release.
#include "engine/core/handle.h"
#include "engine/ui/tweens.h"

namespace services {

class TweenAnimation final : public engine::Component {
public:
    engine::Handle<engine::TweenPosition> tPosition;
    engine::Handle<engine::TweenScale> tScale;

    void PlayTapForward();
    void PlayTapReverse();
};

}  // namespace services

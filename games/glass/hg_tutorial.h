#pragma once
// The first level's hand that shows how to draw: it fades out and goes once a line is drawn.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class TweenAlpha;
}

namespace glass {

class HG_Tutorial : public engine::Component {
public:
    engine::Handle<engine::TweenAlpha> tween;

    void Awake() override;
    void Off();
};

}  // namespace glass

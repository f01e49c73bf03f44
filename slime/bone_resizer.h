#pragma once
// Squashes its object while it touches a wall, and springs it back to full size a moment after
// it has left.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class TweenScale;
}

namespace slime {

class BoneResizer : public engine::Component {
public:
    float resetTime = 0.5f;
    float tweenTime = 0.25f;
    glm::vec3 scaleVector{1.0f, 0.8f, 1.0f};
    engine::Handle<engine::TweenScale> tweenScale;
    bool isReturn = false;
    float resetTimer = 0;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Stop();
};

}  // namespace slime

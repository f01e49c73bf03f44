#pragma once
// The camera of the tower: it follows the ball down and never back up, so a bounce does not
// shake the view and the rings the ball has left slide out at the top.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace helix {

class HelixCamera : public engine::Component {
public:
    engine::Handle<engine::Object> ball;
    float heightOffset = 2.0f;  // how far above the ball the camera stays at most
    glm::vec3 startPos{0.0f};   // local position at the start of every attempt

    void Awake() override;
    void LateUpdate() override;

    void ResetPosition();
};

}  // namespace helix

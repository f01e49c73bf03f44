/*
 * Lowers the camera after the frame's updates to at most heightOffset above the ball: with an
 * offset of 2 and the ball at 5, a camera at 9 drops to 7.
 */
#include "games/helix/helix_camera.h"

#include "engine/core/instance.h"
#include "engine/core/object.h"

namespace helix {

void HelixCamera::Awake() {
    engine::Instance<HelixCamera>::Set(this);
}

void HelixCamera::LateUpdate() {
    if (!ball) return;
    const float highest = ball->transform().position().y + heightOffset;
    glm::vec3 position = transform().position();
    if (position.y >= highest) {
        position.y = highest;
        transform().SetPosition(position);
    }
}

void HelixCamera::ResetPosition() {
    transform().SetLocalPosition(startPos);
}

}  // namespace helix

/*
 * Keeps the rail as a list that grows with each AddVector call and hands it, with the ball's
 * shifted position, to the free function that finds the point.
 */
#include "games/sr/sr_camera_move_controller.h"

#include "engine/core/instance.h"
#include "games/sr/sr_rules.h"

namespace sr {

SR_CameraMoveController* SR_CameraMoveController::Instance() {
    return engine::Instance<SR_CameraMoveController>::Get();
}

void SR_CameraMoveController::Awake() {
    engine::Instance<SR_CameraMoveController>::Set(this);
}

void SR_CameraMoveController::AddVector(glm::vec3 point, int count, float delta) {
    for (int i = 0; i < count; ++i) {
        cameraPositions.push_back(point + glm::vec3(0.0f, 0.0f, delta * static_cast<float>(i)));
    }
}

glm::vec3 SR_CameraMoveController::GetCameraPosition(glm::vec3 ballPosition) const {
    // Without sr:: the name would find this member, which hides the free function.
    return sr::GetCameraPosition(cameraPositions, ballPosition + offset);
}

}  // namespace sr

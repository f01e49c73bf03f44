/*
 * Turns an object a little each frame, unless there is no controller or its state is S0_None or
 * S6_End.
 */
#include "games/sr/sr_random_rotation.h"

#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "games/sr/sr_controller.h"

namespace sr {

void SR_RandomRotation::Update() {
    const SR_Controller* controller = SR_Controller::Instance();
    if (!controller || controller->state == State::S0_None || controller->state == State::S6_End) {
        return;
    }
    const glm::vec3 turn = customAxis * world().time().deltaTime;
    // Multiplying on the right turns about the object's own axes.
    transform().SetLocalRotation(transform().localRotation() * engine::FromEulerDegrees(turn));
}

}  // namespace sr

/*
 * Adds a random torque, at most kTorque long, on each update outside S0_None, and in that state
 * zeroes the spin.
 */
#include "games/slime_road/radaz_ezuv_random_rotation.h"

#include "engine/core/world.h"
#include "engine/physics3d/rigidbody.h"
#include "games/slime_road/radaz_ezuv_controller.h"

namespace slime_road {

void RadazEzuv_RandomRotation::Start() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
}

void RadazEzuv_RandomRotation::Update() {
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    // A kinematic body ignores torque, so it is left alone until physics drives it.
    if (!rb || rb->isKinematic() || !controller) return;
    if (controller->state == State::S0_None) {
        rb->SetAngularVelocity(glm::vec3(0.0f));
        return;
    }
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    rb->AddRelativeTorque(random.InsideUnitSphere() * kTorque);
}

}  // namespace slime_road

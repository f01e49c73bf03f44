#pragma once
// A decoration that tumbles while an attempt runs and comes to rest while the game waits.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody;
}

namespace slime_road {

class RadazEzuv_RandomRotation : public engine::Component {
public:
    static constexpr float kTorque = 5.0f;

    engine::Handle<engine::Rigidbody> rb;

    void Start() override;
    void Update() override;
};

}  // namespace slime_road

#pragma once
// A pick-up hanging in a ring's gap: a crystal, or the bonus that makes the ball immortal and
// smashes the next rings. The ball takes it by touching it on its way down.
#include "engine/core/component.h"

namespace helix {

enum class PickupKind { Crystal, ImmortalBonus };

class HelixPickup : public engine::Component {
public:
    PickupKind kind = PickupKind::Crystal;
    float spinDegreesPerSecond = 90.0f;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Once: the pick-up goes at once.
    void Take();

private:
    bool taken_ = false;
};

}  // namespace helix

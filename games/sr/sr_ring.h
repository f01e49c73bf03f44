#pragma once
// A ring standing in a lane of a segment: a coloured hoop the ball must match, a selector gate
// that gives the ball its colour, or a coin hoop that pays. The ball takes it by passing through.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/sr/sr_types.h"

namespace engine {
class MeshRenderer;
}

namespace sr {

class SR_Ring : public engine::Component {
public:
    SR_Ring_Type ringType = SR_Ring_Type::Ball;
    SR_RoadGenerator_Colors color = SR_RoadGenerator_Colors::Color_01;
    engine::Handle<engine::Object> ringCenter;
    engine::Handle<engine::Object> takeObjects;  // hidden when taken
    engine::Handle<engine::MeshRenderer> mr;

    // Puts on the colour: a Ball hoop wears the colour's material, a selector's pane (its second
    // material) takes the colour, a coin hoop stays gold.
    void Init();
    void Take();

    bool wasTaken() const { return wasTaken_; }

private:
    bool wasTaken_ = false;
};

}  // namespace sr

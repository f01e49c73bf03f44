#pragma once
// The lava kinds' glow: the slime's emission ramps up for a second and down for a second, for as
// long as the slime lives.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace slime {

class Lava : public engine::Component {
public:
    bool directionUP = false;
    float value = 0;
    engine::Handle<engine::SkinnedMeshRenderer> smr;

    void Start() override;
    void Update() override;
};

}  // namespace slime

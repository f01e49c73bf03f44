#pragma once
// The lava slimes' glow: the slime's emission ramps up for a second and down for a second while
// the component is enabled; switched off, the slime is dark again. One slime has at most one.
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
    void OnDisable() override;
};

}  // namespace slime

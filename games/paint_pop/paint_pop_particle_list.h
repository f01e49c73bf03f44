#pragma once
// The pool of paint splashes, used in turn.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ParticleSystem;
}

namespace paint_pop {

class PaintPop_ParticleList : public engine::Component {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> particles;
    int curParticleIndex = 0;
    int maxParticleIndex = 0;

    void Awake() override;
    // The next splash, cleared of what it showed before.
    engine::ParticleSystem* GetParticle();
};

}  // namespace paint_pop

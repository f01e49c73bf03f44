#pragma once
// The burst of particles where a Ball hoop was passed or the ball was lost, in the ball's colour.
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class ParticleSystem;
}

namespace sr {

class SR_ParticleRingTake : public engine::Component {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;

    // System i takes colour i, for as many as both have.
    void SetColor(std::span<const glm::vec4> colors);
    void SetColor(const glm::vec4& color);
};

}  // namespace sr

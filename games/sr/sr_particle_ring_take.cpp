/*
 * Tints a burst by setting the start colours of its particle systems, from a list or with one
 * colour for the lot.
 */
#include "games/sr/sr_particle_ring_take.h"

#include "engine/render/particle_system.h"

namespace sr {

void SR_ParticleRingTake::SetColor(std::span<const glm::vec4> colors) {
    // A null system still uses up its colour, and systems beyond the list keep the colour they
    // had.
    for (size_t i = 0; i < particleSystems.size() && i < colors.size(); ++i) {
        if (particleSystems[i]) {
            particleSystems[i]->main.startColor = engine::MinMaxGradient(colors[i]);
        }
    }
}

void SR_ParticleRingTake::SetColor(const glm::vec4& color) {
    for (const engine::Handle<engine::ParticleSystem>& system : particleSystems) {
        if (system) system->main.startColor = engine::MinMaxGradient(color);
    }
}

}  // namespace sr

/*
 * Looks up the sibling component anew on each call, so no cached pointer goes stale.
 */
#include "engine/render/particle_system_renderer.h"

#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace engine {

const ParticleSystem* ParticleSystemRenderer::system() const {
    return gameObject().GetComponent<ParticleSystem>();
}

}  // namespace engine

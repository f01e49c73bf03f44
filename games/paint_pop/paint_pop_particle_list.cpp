/*
 * Hands out splashes round robin, from a count taken once in Awake.
 */
#include "games/paint_pop/paint_pop_particle_list.h"

#include "engine/core/instance.h"
#include "engine/render/particle_system.h"

namespace paint_pop {

void PaintPop_ParticleList::Awake() {
    engine::Instance<PaintPop_ParticleList>::Set(this);
    maxParticleIndex = static_cast<int>(particles.size());
}

// The index moves on before it is used: three splashes come out as 1, 2, 0. An empty slot still
// takes its turn and gives null.
engine::ParticleSystem* PaintPop_ParticleList::GetParticle() {
    if (maxParticleIndex <= 0) return nullptr;
    ++curParticleIndex;
    if (curParticleIndex >= maxParticleIndex) curParticleIndex = 0;
    engine::ParticleSystem* splash = particles[static_cast<size_t>(curParticleIndex)].get();
    if (splash) splash->Clear(true);
    return splash;
}

}  // namespace paint_pop

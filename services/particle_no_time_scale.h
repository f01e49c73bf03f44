#pragma once
// Particles that keep moving while the game is paused (time scale near 0), such as the effects
// over a pause or reward panel.
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"

namespace services {

class ParticleNoTimeScale final : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> particle;
    engine::Handle<engine::ParticleSystemRenderer> psRenderer;

    void Awake() override;
    void Update() override;
};

}  // namespace services

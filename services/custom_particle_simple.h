#pragma once
// The usual effect: particle systems, a sound and a short buzz fired together. Each of the three
// can be delayed apart, in real seconds, so an effect finishes also while the game is paused; a
// delayed part is dropped when the effect's object is hidden before it fires.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "services/custom_particle.h"

namespace services {

class CustomParticle_Simple final : public CustomParticle {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> particles;
    engine::Handle<engine::AudioSource> soundPLay;
    bool isVibrateOnPlay = true;
    int vibrateTimeMs = 60;

    void Play() override;
    // Clears the live particles only: a sound playing and a buzz keep going, and delayed parts
    // still fire.
    void Stop() override;
    void PlayWithDelay(float delayParticles, float delaySound, float delayVibration);

private:
    void PlayParticles();
    void PlaySound();
    void PlayVibration();
};

}  // namespace services

/*
 * Fires an effect's particles, sound and buzz through three private methods. Play calls them
 * directly, while PlayWithDelay starts one routine for each part that has to wait. Empty handles
 * are skipped, so an effect may have no sound or particles.
 */
#include "services/custom_particle_simple.h"

#include "core/vibration.h"

namespace services {
namespace {

using Channel = void (CustomParticle_Simple::*)();

engine::Routine AfterRealSeconds(CustomParticle_Simple* effect, float seconds, Channel channel) {
    co_await engine::WaitRealSeconds{seconds};
    (effect->*channel)();
}

}  // namespace

void CustomParticle_Simple::Play() {
    PlayParticles();
    PlaySound();
    PlayVibration();
}

void CustomParticle_Simple::Stop() {
    for (auto& system : particles) {
        if (system) system->Clear(true);
    }
}

void CustomParticle_Simple::PlayWithDelay(float delayParticles, float delaySound,
                                          float delayVibration) {
    // Zero or a negative delay runs the part inside this call, without a routine: delays of 0, 0.5
    // and 0 start the particles and buzz now and the sound half a second later.
    const auto run = [this](float delay, Channel channel) {
        if (delay > 0) {
            StartRoutine(AfterRealSeconds(this, delay, channel));
        } else {
            (this->*channel)();
        }
    };
    run(delayParticles, &CustomParticle_Simple::PlayParticles);
    run(delaySound, &CustomParticle_Simple::PlaySound);
    run(delayVibration, &CustomParticle_Simple::PlayVibration);
}

void CustomParticle_Simple::PlayParticles() {
    for (auto& system : particles) {
        if (system) system->Play(true);
    }
}

void CustomParticle_Simple::PlaySound() {
    if (soundPLay) soundPLay->Play();
}

void CustomParticle_Simple::PlayVibration() {
    if (isVibrateOnPlay) core::Vibration::Vibrate(static_cast<long>(vibrateTimeMs));
}

}  // namespace services

#include "services/particle_no_time_scale.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace services {
namespace {

// Below this the game counts as paused; above it the engine's own pace is close enough.
constexpr float kPausedTimeScale = 0.01f;

}  // namespace

void ParticleNoTimeScale::Awake() {
    particle =
        engine::Handle<engine::ParticleSystem>(gameObject().GetComponent<engine::ParticleSystem>());
    psRenderer = engine::Handle<engine::ParticleSystemRenderer>(
        gameObject().GetComponent<engine::ParticleSystemRenderer>());
    if (!particle) {
        engine::log::Error("ParticleNoTimeScale on " + gameObject().name() +
                           " has no particle system on its object");
    }
    // Drawn over the panel it decorates.
    if (psRenderer) psRenderer->sortingOrder = 1;
}

void ParticleNoTimeScale::Update() {
    const engine::Time& time = world().time();
    if (particle && time.timeScale < kPausedTimeScale) {
        particle->Simulate(time.unscaledDeltaTime, true, false);
    }
}

}  // namespace services

/*
 * Runs a particle emitter: it ages, moves and removes particles and emits new ones by rate, burst
 * or direct request. LateUpdate and Simulate both go through Advance, which cuts the time into
 * steps. Each Step handles the living particles first and then emits for the same span, so new
 * ones first move in the next step. New particles are made in EmitAt, which applies the cap. They
 * are stored in the simulation space, local or world, while a death passes its position to
 * sub-emitters in world space.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/particle_shape.h"

namespace engine {
namespace {

const glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
// Long advances are cut into steps of this at most, so a Simulate of seconds moves particles
// the way frames would have.
constexpr float kMaxStep = 1.0f / 30.0f;
// A floor for durations, lifetimes and burst intervals, which are divided by or stepped through
// and so must not be zero.
constexpr float kMinInterval = 1e-4f;

}  // namespace

RandomStream& ParticleSystem::random() const {
    return world().random().Stream(RandomStreams::kEffects);
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) const {
    std::vector<ParticleSystem*> systems;
    // Without children the list is still empty at the search below, so the result is just this
    // system.
    if (withChildren) systems = gameObject().GetComponentsInChildren<ParticleSystem>();
    // A hidden object lists no components, but its own system still answers direct calls.
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) {
        systems.insert(systems.begin(), const_cast<ParticleSystem*>(this));
    }
    return systems;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren)) s->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    if (playing_ && emitting_) return;
    // A fresh start rewinds the clock, drops the fraction of a particle still owed and lets the
    // bursts fire again. A system that is still playing keeps all three.
    if (!playing_) {
        time_ = 0.0f;
        emissionCarry_ = 0.0f;
        burstCyclesDone_.clear();
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* s : Systems(withChildren)) {
        // Step moves particles whether or not the system plays, so those already out live on to
        // their end unless they are cleared here.
        s->playing_ = false;
        s->emitting_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Systems(withChildren)) s->particles_.clear();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* s : Systems(withChildren)) {
        if (restart) {
            s->particles_.clear();
            // PlaySelf rewinds only a system that is not playing, so the flag has to drop first.
            s->playing_ = false;
            s->PlaySelf();
        }
        s->Advance(t);
    }
}

void ParticleSystem::Emit(int count) {
    EmitAt(count, std::nullopt);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* s : Systems(withChildren)) {
        if (s->playing_ || !s->particles_.empty()) return true;
    }
    return false;
}

glm::mat4 ParticleSystem::simulationToWorld() const {
    return main.simulationSpace == ParticleSpace::Local ? transform().localToWorldMatrix()
                                                        : glm::mat4(1.0f);
}

void ParticleSystem::AddSubEmitterOnDeath(ParticleSystem* system) {
    // A system emitting into itself would append to particles_ in the middle of Step's walk over
    // that same vector.
    if (!system || system == this) {
        log::Warning("ParticleSystem on \"" + gameObject().name() +
                     "\": a sub-emitter must be another particle system; ignored");
        return;
    }
    // Step skips timed emission for a marked system, so its particles come from deaths or from
    // direct Emit calls. The search below keeps one entry per system, so adding it twice does not
    // double what a death emits.
    system->isSubEmitter_ = true;
    if (std::find(subEmitters_.begin(), subEmitters_.end(), system) == subEmitters_.end()) {
        subEmitters_.emplace_back(system);
    }
}

void ParticleSystem::Start() {
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnEnable() {
    // Until started() holds, the first play is left to Start; later enabling plays from here.
    if (started() && main.playOnAwake) PlaySelf();
}

void ParticleSystem::LateUpdate() {
    const Time& time = world().time();
    Advance(main.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleSystem::Advance(float dt) {
    // The comparison also turns away NaN.
    while (dt > 0.0f) {
        // A dt of 0.05 becomes one step of 1/30 and one of about 1/60.
        const float step = std::min(dt, kMaxStep);
        Step(step);
        dt -= step;
    }
}

void ParticleSystem::Step(float dt) {
    const glm::quat rotation = transform().rotation();
    const bool local = main.simulationSpace == ParticleSpace::Local;
    const glm::vec3 gravity = kGravity * main.gravityModifier;
    // Gravity is a world direction. For local particles it is turned into the emitter's frame, so
    // they still fall down in the world when the emitter is tilted.
    const glm::vec3 fall = local ? glm::inverse(rotation) * gravity : gravity;
    glm::vec3 drift{0.0f};
    if (velocityOverLifetime.enabled) {
        drift = velocityOverLifetime.velocity;
        const bool driftLocal = velocityOverLifetime.space == ParticleSpace::Local;
        if (driftLocal && !local) drift = rotation * drift;
        if (!driftLocal && local) drift = glm::inverse(rotation) * drift;
    }
    // Walks backwards because a dead particle is overwritten by the last one: everything behind i
    // has already been stepped, so the one moved in needs no second look. The order of the
    // particles is not kept.
    for (size_t i = particles_.size(); i-- > 0;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            if (!subEmitters_.empty()) {
                // Has to run before the slot is overwritten, as it reads the dead particle's
                // position.
                TriggerOnDeath(local ? transform().TransformPoint(p.position) : p.position);
            }
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes first and the position then uses the new value. The drift goes into the
        // movement only, so it does not build up in p.velocity from step to step.
        p.velocity += fall * dt;
        p.position += (p.velocity + drift) * dt;
        const float life = p.age / p.lifetime;
        p.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(life)
                                            : p.startColor;
        p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.Evaluate(life)
                                          : p.startSize;
    }

    if (playing_ && emitting_ && !isSubEmitter_) {
        const float duration = std::max(main.duration, kMinInterval);
        const float end = time_ + dt;
        RunEmission(time_, std::min(end, duration));
        // A step that crosses the end of a cycle is split in two. With a duration of 5, time_ at
        // 4.99 and dt at 0.03, emission runs for 4.99 to 5, the clock wraps to 0.02, the burst
        // counts are reset and emission runs again for 0 to 0.02.
        if (end < duration) {
            time_ = end;
        } else if (main.looping) {
            time_ = std::fmod(end - duration, duration);
            burstCyclesDone_.clear();
            RunEmission(0.0f, time_);
        } else {
            time_ = duration;
            emitting_ = false;
        }
    }
    // A run that does not loop ends only when its last particle has died, so IsAlive stays true
    // until then.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::RunEmission(float from, float to) {
    if (!emission.enabled || to <= from) return;
    const float t = from / std::max(main.duration, kMinInterval);
    const float rate = std::max(0.0f, emission.rateOverTime.Evaluate(t, random().Value()));
    // Fractions carry over, so the rate holds at any step length. A rate of 45 over a step of 1/30
    // owes 1.5 particles: one is emitted, 0.5 is kept, and the next step emits two.
    emissionCarry_ += rate * (to - from);
    const float whole = std::floor(emissionCarry_);
    emissionCarry_ -= whole;
    EmitAt(static_cast<int>(whole), std::nullopt);
    EmitBursts(from, to);
}

void ParticleSystem::EmitBursts(float from, float to) {
    // Keeps the counts of the bursts already listed and starts added ones at 0.
    burstCyclesDone_.resize(emission.bursts.size(), 0);
    for (size_t i = 0; i < emission.bursts.size(); ++i) {
        const ParticleBurst& burst = emission.bursts[i];
        int& done = burstCyclesDone_[i];
        while (burst.cycles <= 0 || done < burst.cycles) {
            // A burst at time 1 with interval 0.5 and 3 cycles fires at 1, 1.5 and 2. The floor on
            // the interval keeps a burst without a cycle limit (cycles of 0 or less) moving
            // towards the end of the span.
            const float at = burst.time + done * std::max(burst.interval, kMinInterval);
            // The span includes from but not to, so a burst right on the border between two steps
            // fires once, in the later one. done is left alone here, so the same cycle is tried
            // again then.
            if (at >= to) break;
            // A burst time already behind (a burst added while playing) is skipped, not caught up.
            if (at >= from)
                EmitAt(random().Range(burst.minCount, burst.maxCount + 1), std::nullopt);
            ++done;
        }
    }
}

void ParticleSystem::EmitAt(int count, const std::optional<glm::vec3>& worldOrigin) {
    RandomStream& rnd = random();
    const Transform& tr = transform();
    const glm::quat rotation = tr.rotation();
    const bool local = main.simulationSpace == ParticleSpace::Local;
    const float t = time_ / std::max(main.duration, kMinInterval);
    const size_t cap = static_cast<size_t>(std::max(main.maxParticles, 0));
    // Particles over the cap are dropped, not owed: the rest of count is not carried into a later
    // step.
    for (int n = 0; n < count && particles_.size() < cap; ++n) {
        const ShapeSample sample = SampleShape(shape, rnd);
        Particle p;
        p.random = rnd.Value();
        p.lifetime = std::max(main.startLifetime.Evaluate(t, rnd.Value()), kMinInterval);
        const float speed = main.startSpeed.Evaluate(t, rnd.Value());
        p.startSize = p.size = main.startSize.Evaluate(t, rnd.Value());
        p.startColor = p.color = main.startColor.Evaluate(t, rnd.Value());
        // With a given origin, that world point replaces the emitter's position: the shape's
        // offset is only rotated before it is added, and local particles then get the result
        // converted back into the emitter's frame.
        if (worldOrigin) {
            const glm::vec3 position = *worldOrigin + rotation * sample.position;
            const glm::vec3 velocity = rotation * (sample.direction * speed);
            p.position = local ? tr.InverseTransformPoint(position) : position;
            p.velocity = local ? glm::inverse(rotation) * velocity : velocity;
        } else {
            p.position = local ? sample.position : tr.TransformPoint(sample.position);
            p.velocity = local ? sample.direction * speed : rotation * (sample.direction * speed);
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::TriggerOnDeath(const glm::vec3& worldPosition) {
    for (const auto& handle : subEmitters_) {
        ParticleSystem* sub = handle.get();
        // A handle that yields no system is skipped, and the others still fire.
        if (!sub) continue;
        // Only the burst counts matter here; time, interval and cycles are not consulted. Bursts
        // of 5 to 5 and 2 to 4 add up to between 7 and 9 particles, all emitted at once round the
        // point of death.
        int count = 0;
        for (const ParticleBurst& burst : sub->emission.bursts) {
            // The upper end of the integer Range is exclusive, so the + 1 lets maxCount itself
            // come up.
            count += sub->random().Range(burst.minCount, burst.maxCount + 1);
        }
        sub->EmitAt(count, worldPosition);
    }
}

}  // namespace engine

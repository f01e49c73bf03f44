#pragma once
// A CPU particle emitter: bursts, steady streams and fireworks (particles that set off another
// system where they die). Particles are simulated after the per-frame steps (in LateUpdate), by
// scaled time unless main.useUnscaledTime, so real-time effects keep going at time scale 0.
// Every random pick comes from the world's shared "effects" stream.
//
// Particles live in the object's local frame (simulationSpace Local: they move with it) or in
// world space (they stay where they were emitted); simulationToWorld() says which for drawing.
// Emission shapes face along the object's +z.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/render/min_max_curve.h"

namespace engine {

class RandomStream;

enum class ParticleSpace { Local, World };
enum class ParticleShape { Sphere, Hemisphere, Cone, Circle, BoxEdge };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 startColor{1.0f};
    glm::vec4 color{1.0f};
    float startSize = 1.0f;
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    float random = 0.0f;  // the particle's own pick in [0, 1]
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into the emitter's cycle
    int minCount = 30;
    int maxCount = 30;
    int cycles = 1;  // 0 repeats for as long as the system plays
    float interval = 0.01f;
};

struct ParticleMainModule {
    float duration = 5.0f;
    bool looping = true;
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    MinMaxGradient startColor;
    // Times the world's gravity (0, -9.81, 0).
    float gravityModifier = 0.0f;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;
    // Plays on its first run, and again whenever it is enabled after that.
    bool playOnAwake = true;
    bool useUnscaledTime = false;
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};  // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    // 1 emits from the whole volume (or area), 0 from the surface (or edge) only.
    float radiusThickness = 1.0f;
    float angle = 25.0f;  // cone half-angle, degrees
    float arc = 360.0f;   // circle arc, degrees, from +x toward +y
    glm::vec3 boxSize{1.0f};
};

struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;  // multiplies the start colour, over each particle's life 0 to 1
};

struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    AnimationCurve size = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);  // multiplies
};

struct ParticleVelocityOverLifetimeModule {
    bool enabled = false;
    glm::vec3 velocity{0.0f};  // added to each particle's own velocity
    ParticleSpace space = ParticleSpace::Local;
};

class ParticleSystem : public Component {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetimeModule colorOverLifetime;
    ParticleSizeOverLifetimeModule sizeOverLifetime;
    ParticleVelocityOverLifetimeModule velocityOverLifetime;

    // "withChildren" covers the systems on this object's shown descendants too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Advances by t seconds at once; with restart the systems first start over from time 0.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // n particles now, from the shape, whether or not the system plays (up to maxParticles).
    void Emit(int count);

    // From Play until Stop, or until a system that does not loop has run its duration and its
    // last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Playing or holding particles.
    bool IsAlive(bool withChildren = true) const;
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    glm::mat4 simulationToWorld() const;

    // Each particle of this system that dies sets off `system` where it died: it emits the sum of
    // its bursts' counts there. A system used so never emits by its own timeline.
    void AddSubEmitterOnDeath(ParticleSystem* system);

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    std::vector<ParticleSystem*> Systems(bool withChildren) const;
    void PlaySelf();
    void Advance(float dt);
    void Step(float dt);
    void RunEmission(float from, float to);
    void EmitBursts(float from, float to);
    // From the shape at the object, or at worldOrigin (for sub-emitters) in the object's rotation.
    void EmitAt(int count, const std::optional<glm::vec3>& worldOrigin);
    void TriggerOnDeath(const glm::vec3& worldPosition);
    RandomStream& random() const;

    std::vector<Particle> particles_;
    std::vector<Handle<ParticleSystem>> subEmitters_;
    std::vector<int> burstCyclesDone_;
    float time_ = 0.0f;
    float emissionCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    bool isSubEmitter_ = false;
};

}  // namespace engine

#pragma once
// The ball: it bounces on whatever it lands on, counts how far it has fallen since, turns red and
// immortal after a long fall, and ends the attempt on a deadly sector or on the bottom ring.
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/gradient.h"
#include "engine/render/bounds.h"

namespace engine {
class AudioSource;
class Material;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class TweenScale;
}  // namespace engine

namespace helix {

class HelixPart;

class HelixBall : public engine::Component {
public:
    static constexpr const char* kModelsFolder = "HelixOptimization/BallModels/";
    // Contacts closer together than this are one landing.
    static constexpr float kMinSecondsBetweenBounces = 0.05f;

    engine::Handle<engine::Rigidbody> rb;
    float forceUp = 0;
    float torqueMultiplier = 0;
    float maxVelocityMagnitude = 0;
    float maxVelocitySQRMagnitude = 0;  // worked out on the first run
    glm::vec3 startPosition{0.0f};

    // Fall tracking: the drop since the last bounce. Rising never counts.
    float oldY = 0;
    float flyDistance = 0;
    float flyDistanceStartRed = 0;
    float flyDistanceEndRed = 0;
    bool isImmortal = false;
    bool isWasCollideInThisFrame = false;
    float fromHitTimer = 999;

    // Looks.
    // Models are made under this object, which squashes on a bounce; the ball's own object
    // without it.
    engine::Handle<engine::Object> modelRoot;
    engine::Handle<engine::Object> currentModel;
    std::vector<engine::Handle<engine::Object>> models;  // made when first chosen
    std::vector<std::string> modelsNames;
    engine::Handle<engine::MeshRenderer> mr;
    glm::vec4 basicColor{1.0f};
    glm::vec4 curColor{1.0f};
    engine::Gradient grad;
    engine::Handle<engine::ParticleSystem> particleHit;
    engine::Handle<engine::TweenScale> tweenScale;
    std::string splatTemplate;
    engine::Handle<engine::ParticleSystem> particleFly;
    float pf_startSize = 0.3f;
    float pf_endSize = 0.6f;

    // Feedback.
    engine::Handle<engine::AudioSource> soundHit;
    bool isNeedVibrateOnHit = true;
    int64_t timeVibrateMS = 15;
    int64_t immortalTimeVibrateMS = 60;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // One landing: on a sector of the tower (part) or on anything else (no part).
    void Bounce(HelixPart* part, const glm::vec3& contactPoint, const engine::Bounds& hitBounds);

    void ChangeColor(const glm::vec4& color);
    void SetBasicColor(const glm::vec4& color);
    // A missing model is logged and the current one stays.
    void SetModel(int index);
    void SetMaterial(const std::shared_ptr<engine::Material>& material);

    void SetKinematic(bool kinematic);
    // Back to the start of an attempt.
    void ResetBall();
    // The second chance: up and away from the sector that was deadly.
    void Revive();

private:
    void ResetFall();
    void EndAttempt(bool isWin);
    void LeaveSplat(HelixPart& part, const engine::Bounds& hitBounds);
};

}  // namespace helix

#pragma once
// The ball: it chases a point that rolls along the road's segments, steered sideways; from a ramp
// it jumps along a curve onto the next road, or is thrown at the target. It wears the colour of
// its last selector, which the Ball rings must match, and the camera glides on the rail behind
// it.
#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/animation_curve.h"
#include "games/road_core/chase_point.h"
#include "games/sr/sr_types.h"

namespace engine {
class AudioSource;
class Camera;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class TweenPosition;
}  // namespace engine

namespace sr {

class SR_Part;

class SR_Ball : public engine::Component {
public:
    static constexpr const char* kModelKey = "SR_Ball_LastModel";
    static constexpr float kCameraTurnRate = 7.0f;
    static constexpr float kModelTurnRate = 3.0f;
    static constexpr int kRampVibrationMs = 80;
    // The camera looks at this point over the anchor.
    static constexpr float kLookAbove = 0.25f;

    static SR_Ball* Instance();

    SR_RoadGenerator_Colors color = SR_RoadGenerator_Colors::Color_01;
    float maxMoveX = 1;
    engine::Handle<engine::Object> targetPosition;   // the chase point
    engine::Handle<engine::Object> targetPosition2;  // the camera's anchor
    float followSpeed = 14;
    glm::vec3 ballOffset{0.0f};
    engine::AnimationCurve jumpCurve;
    glm::vec3 jumpVector{0.0f, 0.2f, 1.6f};
    float jumpSpeed = 1.2f;
    float jumpProgress = 0;
    engine::Handle<engine::TweenPosition> tweenPosition_miniJump;
    engine::Handle<SR_Part> curPart;
    float curPartProgress = 0;
    engine::Handle<engine::Camera> ballCamera;
    engine::Handle<engine::Object> ballCameraTargetPosition;
    std::array<glm::vec4, kColorCount> cameraColors{};
    engine::Handle<engine::ParticleSystem> particleHit;
    engine::Handle<engine::TrailRenderer> trail;
    engine::Handle<engine::MeshRenderer> mr;
    glm::vec3 jit_vec{0.0f, 0.8f, 1.6f};
    engine::Handle<engine::Object> modelsParent;
    std::vector<engine::Handle<engine::Object>> models;
    engine::Handle<engine::AudioSource> soundBallMove;
    // Where the detached points live: the game's own origin.
    engine::Handle<engine::Object> home;

    void Awake() override;
    void Start() override;
    void Update() override;

    void PreInit();
    void Init();
    void NextPart(SR_Part* part);
    void ChangeColor(SR_RoadGenerator_Colors c);
    void ChangeModel(int index);
    void ModelSetActive(bool active);
    // The throw at the target: off the ramp, so the ramp going takes nothing along.
    void DetachChasePoint();

    bool hopRunning() const;
    const road_core::Flight& flight() const { return flight_; }

private:
    void Sounds();
    void Move(float dt);
    void UpdateCamera(float dt);
    void PlaceCameraGoal();

    road_core::Flight flight_;
};

}  // namespace sr

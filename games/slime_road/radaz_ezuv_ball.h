#pragma once
// The ball: it chases a point that rides along the road's parts, bounces on a curve as it goes,
// is steered sideways, floats over the pads, charges on a ramp and is thrown; the chase camera
// follows the road's centre line behind it. It leaves a splat where it lands.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/animation_curve.h"
#include "games/road_core/chase_point.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
class ParticleSystem;
class TweenScale;
}  // namespace engine

namespace slime_road {

class RadazEzuv_Part;

class RadazEzuv_Ball : public engine::Component {
public:
    static constexpr const char* kModelKey = "RadazEzuv_Ball_LastModel";
    // The camera always looks down the road at this pitch.
    static constexpr float kCameraPitch = 17.0f;
    static constexpr float kCameraBehind = 0.7f;
    // A bounce lasts 1 / 2.5 s on the road and 1 / 1.8 s on a ramp.
    static constexpr float kBounceRate = 2.5f;
    static constexpr float kRampBounceRate = 1.8f;
    // Heights over a part: dropping onto a road, floating over pads.
    static constexpr float kHoverHeight = 0.15f;
    static constexpr float kClimbSpeed = 3.0f;
    static constexpr float kModelTurnRate = 3.0f;

    static RadazEzuv_Ball* Instance();

    float maxMoveX = 1.0f;
    engine::Handle<engine::Object> targetPosition;   // the chase point
    engine::Handle<engine::Object> targetPosition2;  // the camera's anchor
    float followSpeed = 12.0f;
    engine::AnimationCurve jumpCurve;
    float jumpHeight = 0.4f;
    float jumpProgress = 0;
    engine::Handle<engine::TweenScale> tweenScale;
    engine::Handle<engine::TweenScale> tweenScaleSuperJump;
    engine::Handle<engine::TweenScale> tweenScaleSuperJump_Reverse;
    int timeVibrationMS = 20;
    engine::Handle<RadazEzuv_Part> curPart;
    float curPartProgress = 0;
    engine::Handle<engine::Camera> ballCamera;
    engine::Handle<engine::Object> ballCameraTargetPosition;
    glm::vec3 cameraPos{0.0f, 1.4f, 0.0f};  // only y: the camera's height over the road
    glm::vec3 cameraFollowSpeeds{4.0f, 3.0f, 1.0f};
    bool isParticleFly = false;
    engine::Handle<engine::ParticleSystem> particleHit;
    engine::Handle<engine::MeshRenderer> mr;
    std::string splatTemplate;
    engine::Handle<engine::Object> blotsParent;
    std::vector<engine::Handle<engine::Object>> blots;
    glm::vec3 jit_vec{0.0f, 1.0f, 2.0f};
    engine::Handle<engine::Object> modelsParent;
    std::vector<engine::Handle<engine::Object>> models;
    uint32_t raycastLayerMask = 0xFFFFFFFFu;
    // Where the splats' parent and the detached points live: the game's own origin.
    engine::Handle<engine::Object> home;

    void Awake() override;
    void Start() override;
    void Update() override;

    void PreInit();
    void Init();
    void NextPart(RadazEzuv_Part* part);
    void ParticleFlySetActive(bool active);
    void InstantiateBlot();
    void DestroyBlots();
    void TweenSuperJumpEnd();
    void ModelSetActive(bool active);
    void SetColor(const glm::vec4& color);
    void ChangeModel(int index);

    // The material every model shares; its colour is the ball's.
    std::shared_ptr<engine::Material> BallMaterial() const;
    glm::vec4 color() const { return color_; }
    bool isCharging() const { return isCharging_; }
    const road_core::Flight& flight() const { return flight_; }

private:
    void Move(float dt);
    void MoveOnPart(RadazEzuv_Part& part, float dt);
    void Land();
    void UpdateCamera(float dt);
    void PlaceCameraGoal(bool withRoll);

    glm::vec4 color_{1.0f};
    bool isCharging_ = false;
    road_core::Flight flight_;
};

}  // namespace slime_road

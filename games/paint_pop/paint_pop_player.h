#pragma once
// The shooting slime: it wobbles, squashes with every shot, shrinks a little with each blob it
// gives away, moves on to the next station and wears the skin chosen in the shop. Each Basic shot
// is probed against the wall rings a moment after it leaves.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/paint_pop/paint_pop_types.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace paint_pop {

class PaintPop_ColorsController;
class PaintPop_Controller;

class PaintPop_Player : public engine::Component {
public:
    static constexpr float kProbeDistance = 10.0f;
    static constexpr float kSquashPeak = 30.0f;
    static constexpr float kSquashSpeed = 200.0f;  // weight per second

    engine::Handle<engine::Object> slime;
    int curSlimeMaterialIndex = 0;
    std::vector<std::shared_ptr<engine::Material>> slimeMaterials;
    float decreaseScaleDelta = 0;
    engine::Handle<engine::TweenScale> tweenScaleSlime;
    engine::Handle<engine::Object> bulletPoint;
    engine::Handle<engine::TweenPosition> tweenPos;
    uint32_t raycastLayerMask = 0;
    float raycastDelay = 0.12f;
    std::vector<glm::vec3> raycastVectorsLose;
    std::vector<glm::vec3> raycastVectorsNear;
    glm::vec3 resetPosition{0.0f};
    engine::Handle<engine::SkinnedMeshRenderer> slimeSMR;
    float random0 = 0;
    float random1 = 0;
    float blendShape2_min = 10.0f;
    float blendShape2_max = 30.0f;

    void Awake() override;
    void Update() override;

    void Init();
    void Reset();
    void Shoot();
    void DecreaseScale();
    void MoveToNextDisk();
    void SetSlimeMaterial(int num, bool isReInitColorController);
    void SetSlimeMaterial(const std::shared_ptr<engine::Material>& material);
    void ResetSlimeMaterial();
    engine::Routine BlandShapes_Shoot_Cor();

    // Probes and probe rays cast since the scene opened, for the benchmark's figures.
    int shotsFired() const { return shotsFired_; }
    int probeRays() const { return probeRays_; }

private:
    engine::Routine WallProbe(PaintPop_Controller_Mode shotMode);
    engine::Routine RainbowShot(PaintPop_Controller_Mode shotMode);
    bool ProbeHits(const glm::vec3& direction);

    int shotsFired_ = 0;
    int probeRays_ = 0;
};

}  // namespace paint_pop

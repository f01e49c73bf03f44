#pragma once
// The colours of a level: the slime filling with the blobs' colour as they land (striped with
// every blob's own colour on a boss level), the blobs, the splashes, the occupied pieces and the
// background.
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/gradient.h"
#include "games/slime_hit/slime_hit_tables.h"

namespace engine {
class MeshFilter;
class Texture2D;
}  // namespace engine

namespace slime_hit {

class SlimeHit_ColorsController : public engine::Component {
public:
    engine::Gradient slimeGrad;
    // Written into its one column of pixels whenever the gradient changes.
    std::shared_ptr<engine::Texture2D> gradTex;
    SlimeHit_ColorsController_ColorSettings currentSettings;
    std::vector<SlimeHit_ColorsController_ColorSettings> presets;
    // The quad behind the game, coloured from top to bottom by its corners.
    engine::Handle<engine::MeshFilter> backgroundGradient;
    float debugValue = 1.0f;
    std::vector<glm::vec4> colorsForBoss;
    std::vector<glm::vec4> bossHittedList;

    void Awake() override;

    // The colour preset of level index num.
    void PreInit(int num);
    // The slime's start colouring and the level's colours on everything else.
    void Init(int num);
    void UpdateGradient(float value);
    void UpdateGradient_debugValue();
    void InitBoss();
    void BossHited(const glm::vec4& clr);

private:
    void ChangeGradientTexture();
    void ApplyBossGradient();
};

}  // namespace slime_hit

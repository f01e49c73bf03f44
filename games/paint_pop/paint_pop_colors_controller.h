#pragma once
// The colours of a level: the palette of the chosen slime skin in the paint materials, how the
// current disk is painted (in order, at random or along a gradient), the rainbow paint, and the
// environment's colour and floor pattern, which change with every level.
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/gradient.h"
#include "games/paint_pop/paint_pop_rules.h"

namespace engine {
class Material;
class MeshFilter;
class RandomStream;
class Texture2D;
}  // namespace engine

namespace paint_pop {

class PaintPop_Bullet;
class PaintPop_Controller;
class PaintPop_Part;

struct PaintPop_ColorsController_Presets {
    std::vector<glm::vec4> colors;
};

class PaintPop_ColorsController : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Material>> basic_BlackWhite;
    std::vector<std::shared_ptr<engine::Material>> basic_Colored;
    PaintPop_ColorsController_TypeColored typeColored =
        PaintPop_ColorsController_TypeColored::InOrded;
    engine::Gradient grad;
    std::shared_ptr<engine::Material> currentRainbowMaterial;
    std::vector<std::shared_ptr<engine::Material>> rainbowMaterials;
    std::vector<PaintPop_ColorsController_Presets> colorPresets;
    PaintPop_ColorsController_Presets curPreset;
    std::vector<glm::vec4> colorsEnvironment;
    glm::vec4 curColorEnvironment{1.0f};
    std::vector<std::shared_ptr<engine::Material>> environmentMaterials;
    std::vector<std::shared_ptr<engine::Texture2D>> environmentTextures;
    engine::Handle<engine::MeshFilter> backgroundGradient;  // a quad of four coloured corners
    engine::Handle<PaintPop_Controller> pp_controller;
    int randomMaterialIndex = 0;
    // Seconds for a rainbow material's hue to go once round; each one a little slower.
    float rainbowCycleSeconds = 0.8f;

    void Awake() override;
    // The rainbow paints' hues turn.
    void Update() override;

    // The colours of a level index. isResetLevel draws a new way of painting; without it the
    // way stays and only the palette and the environment follow.
    void Init(int level, bool isResetLevel);
    void SetGradient(const std::vector<glm::vec4>& colors);
    void ChangeMaterial_Bullet(PaintPop_Bullet& bullet);
    void ChangeMaterial_Part(PaintPop_Part& part);
    void SetRandomRainbowMaterial();
    void SetRandomTypeColored();

private:
    engine::RandomStream& random() const;
    int PaletteLength() const;
    int ShownPartIndex() const;
    int ShownMaxIndex() const;
};

}  // namespace paint_pop

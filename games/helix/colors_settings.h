#pragma once
// The colour themes of the tower, one per level in turn: the ball, the column, the safe and the
// deadly sectors and the background gradient change together.
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Material;
class MeshFilter;
}  // namespace engine

namespace helix {

struct ColorSetting {
    glm::vec4 ballColor{1.0f};
    glm::vec4 towerColor{1.0f};
    glm::vec4 basicPartColor{1.0f};
    std::shared_ptr<engine::Material> deathMaterial;
    glm::vec4 backgroudGradientColorTop{1.0f};
    glm::vec4 backgroudGradientColorBottom{1.0f};
};

class ColorsSettings : public engine::Component {
public:
    ColorSetting currentColorSettings;
    std::vector<ColorSetting> colorSettings;  // at least one
    std::shared_ptr<engine::Material> cylinderTowerMaterial;
    // A quad behind the tower, coloured top to bottom (the screen's widgets draw over the world,
    // so the gradient lives in the world, at the far end of the view).
    engine::Handle<engine::MeshFilter> backgroundGradient;
    // Smashed sectors fade out in this material.
    std::shared_ptr<engine::Material> basicTransparentMaterial;

    void Awake() override;

    // An index outside the list (below 0 too) is logged and a random theme is used instead.
    void SetSettings(int index);
    void ApplyCurrentSettings();
};

}  // namespace helix

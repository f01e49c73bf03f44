#pragma once
// The colour theme of a level (the road and the ramp) and the road look the player chose, which
// the road materials take; and the cubes' colour, which follows the ball's.
#include <array>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "games/sr/sr_tables.h"

namespace engine {
class Material;
}

namespace sr {

using SR_ColorSettings_ColorSetting = Theme;

class SR_ColorSettings : public engine::Component {
public:
    static constexpr const char* kRoadKey = "SR_ColorSettings_CurrentRoad";

    static SR_ColorSettings* Instance();

    SR_ColorSettings_ColorSetting currentColorSettings;
    std::vector<SR_ColorSettings_ColorSetting> colorSettings;
    std::vector<std::shared_ptr<engine::Material>> roadMaterials;  // the looks on sale
    std::vector<std::shared_ptr<engine::Material>> jumper;         // the ramp's two colours
    std::shared_ptr<engine::Material> cubesMaterial;
    std::array<glm::vec4, kColorCount> cubesColors{};
    int DebugColorIndex = 0;

    void Awake() override;

    // A theme past the list is logged ("Wrong Color Index") and one is drawn instead.
    void SetSettings(int index);
    // The tuning aid: the theme DebugColorIndex.
    void SetSettings();
    void ApplyCurrentSettings(bool withRoad);
    // A road look past the list is logged and the current one kept.
    void ChangeRoad(int n);
    void SetCubesColor(SR_RoadGenerator_Colors c);

    int storedRoad() const;
};

}  // namespace sr

#pragma once
// The colour theme of a level (ball, road stripes, ramp, target, level badges, sky and the loss
// splashes) and the road look the player chose, which the road materials take.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/slime_road/radaz_ezuv_tables.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace slime_road {

using ColorSetting = Theme;

class RadazEzuv_ColorSettings : public engine::Component {
public:
    static constexpr const char* kRoadKey = "RadazEzuv_ColorSettings_CurrentRoad";

    static RadazEzuv_ColorSettings* Instance();

    ColorSetting currentColorSettings;
    int currentColorSettings_Num = 0;
    std::vector<ColorSetting> colorSettings;
    std::vector<std::shared_ptr<engine::Material>> roadMaterials;  // the looks on sale
    std::vector<std::shared_ptr<engine::Material>> jumper;         // the ramp's two colours
    std::shared_ptr<engine::Mesh> sky;  // the gradient behind the road: top and bottom colours
    int DebugColorIndex = 0;

    void Awake() override;

    void SetSettings(int index);
    // The tuning aid: the theme DebugColorIndex.
    void SetSettings();
    void ApplyCurrentSettings(bool withRoad);
    void ChangeRoad(int roadNum);

    int storedRoad() const;
};

}  // namespace slime_road

#pragma once
// Drawing in the glass game: the finger's path becomes a line of short boxes that keeps clear of
// everything solid (a grey preview shows where it may not go), spends ink by its length, and on
// release turns into one falling body, or joins the line it ends on. The first line of an attempt
// starts the level.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics2d/raycast_hit2d.h"
#include "games/glass/hg_colors.h"

namespace engine {
class AudioSource;
class CompositeCollider2D;
class Label;
class SpriteWidget;
}  // namespace engine

namespace glass {

class HG_Draw : public engine::Component {
public:
    static constexpr const char* kCurveTag = "HG_Curve";
    // The line palette chosen in the game's shop.
    static constexpr const char* kPaletteKey = "HG_Shop_ColorLine_CurrentItemNum";

    bool isDrawEnabled = false;
    std::vector<glm::vec2> curPoints;
    glm::vec2 mouse{0.0f};
    glm::vec2 oldMouse{0.0f};
    glm::vec2 worldSize{10.0f, 10.0f};
    std::string curveTemplate;
    std::string segmentTemplate;
    // Lines go under this object (the game's world), so they leave with it.
    engine::Handle<engine::Object> curvesParent;
    std::vector<engine::Handle<engine::Object>> curves;
    engine::Handle<engine::Object> curCurve;
    engine::Handle<engine::CompositeCollider2D> curColl;
    std::vector<engine::Handle<engine::Object>> boxColliders;
    float maxDistance = 10.0f;
    float curDistance = 0.0f;
    // A line weighs this much per unit of its length.
    float massPerUnit = 0.5f;
    engine::Handle<engine::SpriteWidget> distanceBar;
    engine::Handle<engine::Label> percentLabel;
    engine::Handle<engine::Object> pen;
    float tempRotation = 0.0f;
    engine::Handle<engine::Object> grayLine;
    uint32_t raycastMask = 0;
    std::vector<HG_Colors> colorsPresets;
    std::vector<glm::vec4> curColors;
    int currentColorNum = 0;
    engine::Handle<engine::AudioSource> soundMel;

    void Awake() override;
    void Start() override;
    void Update() override;

    void DrawSetEnable(bool isEnable);
    void ResetDraw();
    // A palette of colorsPresets; an index that names none falls back to the first (logged).
    void SetColor(int index);
    void Add2DCollider(glm::vec2 v1, glm::vec2 v2);
    void ActivateCollider();
    void ReduceDistance(float value);
    void UpdateDistance();
    int GetPercent() const;
    // Whether a line is being drawn now.
    bool isDrawing() const { return static_cast<bool>(curCurve); }

private:
    void UpdateDraw();
    void UpdatePen(glm::vec2 newPos, float deltaRotation);
    void NewCurve();
    void EndCurve();
    bool CheckEndCurve();
    void TryAddNewPoint(glm::vec2 vec);
    bool CheckGrayLine(glm::vec2 v1, glm::vec2 v2);
    void SetActiveGrayLine(bool active);
    void UpdateGrayLine(glm::vec2 v1, glm::vec2 v2);
    bool RayCast(glm::vec2 v1, glm::vec2 v2);
    glm::vec4 GetNextColor();
    void SetPenActive(bool active);

    std::optional<engine::RaycastHit2D> hit_;
    // The press began on a button: that stroke draws nothing.
    bool pressTakenByUi_ = false;
};

}  // namespace glass

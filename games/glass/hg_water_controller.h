#pragma once
// The water: a pool of drops made once and parked far from the glasses, poured one every
// timePour seconds from the level's spout, painted from a palette, and asked whether drops in
// play reach every check point of a glass.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/glass/hg_colors.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace glass {

class HG_Tube;
class HG_WaterSpawn;

class HG_WaterController : public engine::Component {
public:
    // The drop palette chosen in the game's shop.
    static constexpr const char* kPaletteKey = "HG_Shop_ColorDrop_CurrentItemNum";

    float pourForce = 20.0f;
    float checkFillSqrMagn = 0.01f;
    std::string dropTemplate;
    engine::Handle<engine::Object> dropsParent;
    engine::Handle<HG_WaterSpawn> waterSpawn;
    bool isPour = false;
    float timePour = 0.1f;
    float timerPour = 0.0f;
    std::vector<engine::Handle<engine::Rigidbody2D>> drops;
    int poolSize = 100;  // drops made when created
    int maxDrop = 40;    // drops poured in this level
    int indexDrop = 0;
    std::vector<HG_Colors> colorsPresets;
    std::vector<glm::vec4> curColors;
    engine::Handle<engine::AudioSource> soundWater;
    engine::Handle<HG_Tube> tube;

    void Awake() override;
    void Update() override;

    void StartPour();
    void StopPour();
    void ResetWater();
    void SetWaterSpawn(HG_WaterSpawn* spawn);
    // Within 1 and the pool; anything else is clamped and logged.
    void SetWaterCountDrops(int count);
    // A palette of colorsPresets; an index that names none falls back to the first (logged).
    void SetColor(int index);
    void ApplyColors();
    bool CheckGlassFill(std::span<const glm::vec2> points) const;
    // Drops poured and still in play.
    int DropsInPlay() const;

private:
    void NextDrop();
    void InstantiateWater();
};

}  // namespace glass

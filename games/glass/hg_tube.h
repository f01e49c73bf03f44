#pragma once
// The spout drawn at the level's spout: its coloured parts cycle the water's palette, and the
// stream under it fades in when the water starts.
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteRenderer;
}

namespace glass {

class HG_TubeSprite;
class HG_WaterSpawn;

class HG_Tube : public engine::Component {
public:
    // Shown by fading in over fadeSeconds once the pour starts.
    std::vector<engine::Handle<engine::SpriteRenderer>> tweensAlpha;
    std::vector<engine::Handle<HG_TubeSprite>> tubeSprites;
    float fadeSeconds = 0.4f;

    void Update() override;

    void SetColors(const std::vector<glm::vec4>& colors);
    void StartTubeAnimation();
    void ResetTube(const HG_WaterSpawn* waterSpawn);

private:
    void SetAlpha(float alpha);

    bool fading_ = false;
    float fade_ = 0.0f;
};

}  // namespace glass

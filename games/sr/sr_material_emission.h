#pragma once
// The glow of the coins, the selectors' frames and the target pulses between minValue and
// maxValue of each material's own emission colour. It runs on real time, so it goes on while the
// shop holds the game still.
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Material;
}

namespace sr {

inline constexpr const char* kEmissionColor = "_EmissionColor";

// One frame of the pulse: value moves by speed · dt in its direction and turns at either end,
// stopping exactly there.
float EmissionStep(float value, bool& isUp, float speed, float minValue, float maxValue, float dt);

class SR_MaterialEmission : public engine::Component {
public:
    static SR_MaterialEmission* Instance();

    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<glm::vec4> startColor;  // one per material: its emission at full glow
    bool isUp = true;
    float value = 1;
    float speed = 1;
    float minValue = 0.5f;
    float maxValue = 1;

    void Awake() override;
    void Update() override;

    // Takes each material's current emission colour as its full glow.
    void SetColorsFromMaterials();
    // Takes material's current emission colour again (after something recoloured it).
    void ResetMaterial(const engine::Material& material);
};

}  // namespace sr

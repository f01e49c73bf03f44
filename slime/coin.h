#pragma once
// A floating coin or crystal: taken as soon as a finger holds the slime vertex it floats on.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "slime/mesh_deformer_input.h"

namespace slime {

class MeshDeformer;

class Coin : public engine::Component {
public:
    // After the touch input, so the hold flags it reads are this frame's.
    static constexpr int kExecutionOrder = MeshDeformerInput::kExecutionOrder + 1;
    static constexpr int kCoinValue = 10;
    static constexpr int kCrystalValue = 1;
    static constexpr float kCollectEffectSeconds = 1.0f;

    int indexVertex = -1;
    engine::Handle<MeshDeformer> deformer;
    bool isCrystal = false;
    // A template played where the pickup was taken; empty for none.
    std::string collectEffect;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Start() override;
    void Update() override;

private:
    void Collect();
};

}  // namespace slime

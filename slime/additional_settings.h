#pragma once
// The effects of one slime kind, handed to the deformer when the kind is applied. The tuning
// comes from the kind table; the rest is the running state of the wave.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "slime/effect_tuning.h"

namespace engine {
class Object;
}

namespace slime {

class Piano;

class AdditionalSettings : public engine::Component, public EffectTuning {
public:
    // Where the wave starts; a click wave moves it to the vertex the finger let go of.
    engine::Handle<engine::Object> wavePoint;
    // Per vertex, the distance to the wave point at the wave's start, to 0.1.
    std::vector<float> distanceToWavePoint;
    float timerDuration = 0;
    engine::Handle<Piano> piano;

    // Makes these the deformer's effects and measures the wave's distances from its surface now.
    void CalculateDistanceForWave();
};

}  // namespace slime

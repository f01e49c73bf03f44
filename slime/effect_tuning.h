#pragma once
#include <glm/glm.hpp>

namespace slime {

// The tuning of a slime kind's effects, as the kind table gives it. `AdditionalSettings` carries
// these next to its running state.
struct EffectTuning {
    bool isWave = false;
    // Where a wave that runs from the start begins (a click wave moves it to the finger).
    glm::vec3 wavePointPosition{0.0f};
    float sinParameter_Time = 0;
    float sinParameter_Dist = 0;
    bool isInverse = false;
    float waveAmplitude = 0;
    bool isClickWave = false;
    float timeDurationWave = 1;
    bool isFingerUpForce = false;
    float fingerUpForce = 0;
    bool isWorms = false;
    float wormsForce = 5;
    float wormsTime = 0.5f;
    bool isBubbles = false;
    float bubblesForce = 0;
    float bubblesTime = 0.5f;
    bool IsPiano = false;
};

}  // namespace slime

#pragma once
#include <cstdint>

namespace engine {

// The clock of a world. Scaled values stop at time scale 0; real ("unscaled") ones never do.
struct Time {
    float deltaTime = 0;  // scaled; reads fixedDeltaTime during the physics step
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxPhysicsStepsPerFrame = 8;
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start
    double fixedTime = 0;     // scaled time of the last physics step
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    bool inFrame = false;  // between the start and the end of World::Step
};

}  // namespace engine

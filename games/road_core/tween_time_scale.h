#pragma once
// Slow motion: the world's time scale set at a low value and brought back toward 1 at a steady
// rate. It never leaves the world slowed: stopping it, hiding or destroying its object puts the
// time scale back to 1.
#include "engine/core/component.h"

namespace road_core {

// The value after one frame: from value toward valueTo by speed · deltaTime, stopping exactly at
// valueTo. done tells whether it got there.
float TimeScaleStep(float value, float valueTo, float speed, float deltaTime, bool& done);

class TweenTimeScale : public engine::Component {
public:
    float curTimeScale = 1;
    float valueFrom = 1;
    float valueTo = 1;
    float speed = 1;
    bool isActive = false;
    bool isUp = true;

    // The time scale is from at once and moves toward to at speed a (scaled) second.
    void PlayTween(float from, float to, float speed);
    // Ends the slow motion at once, at normal speed.
    void Stop();

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace road_core

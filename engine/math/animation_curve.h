#pragma once
// A curve through keys, cubic Hermite between neighbouring keys; used for tween easing and
// particle and trail settings.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per unit of time) arriving at and leaving the key. An infinite slope on either
    // side of a segment makes it a step that holds the earlier key's value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    // Evaluates to 0 everywhere.
    AnimationCurve() = default;
    // Keys are kept sorted by time (keys with equal times keep their order); keys with a NaN time
    // are dropped with a warning.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // value from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);

    // Outside the keys' range the value of the nearest end key; one key gives its value.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine

/*
 * Clamps, blends and steps single floats. Lerp and SmoothStep prepare t and then share
 * LerpUnclamped, while the angle functions first reduce the difference to the short way round.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/rounding.h"

namespace engine {

float Clamp(float value, float min, float max) {
    // NaN fails both tests and is returned as it is.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    const float x = Clamp01(t);
    return LerpUnclamped(from, to, x * x * (3.0f - 2.0f * x));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return target > current ? current + maxDelta : current - maxDelta;
}

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    // From 350 to 10, Repeat turns -340 into 20; from 10 to 350 it gives 340, which becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (std::fabs(delta) <= maxDelta) return target;
    // Aims at current + delta, not target, to cross the wrap: 350 toward 10 by 5 heads for 370 and
    // gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

bool ApproxEqual(float a, float b) {
    constexpr float kRelative = 1e-6f;
    const float floor = std::numeric_limits<float>::denorm_min() * 8.0f;
    // Without the floor, two zeros would have a tolerance of 0 and fail the strict comparison.
    const float tolerance = std::max(kRelative * std::max(std::fabs(a), std::fabs(b)), floor);
    return std::fabs(b - a) < tolerance;
}

}  // namespace engine

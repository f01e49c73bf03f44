#pragma once
// Values of a particle setting: one constant, a random pick between two constants, or a curve
// (times a multiplier) over the emitter's cycle; and the same for colours with a gradient.
// `random` is the particle's own draw in [0, 1], so one particle keeps one pick.
#include <glm/vec4.hpp>

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"

namespace engine {

enum class MinMaxMode { Constant, TwoConstants, Curve };

struct MinMaxCurve {
    MinMaxMode mode = MinMaxMode::Constant;
    float constantMin = 0.0f;  // the constant in Constant mode
    float constantMax = 0.0f;
    AnimationCurve curve;
    float curveMultiplier = 1.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    static MinMaxCurve Between(float a, float b);
    static MinMaxCurve OverTime(AnimationCurve curve, float multiplier = 1.0f);

    // t is the emitter's time as a fraction of its duration.
    float Evaluate(float t, float random) const;
};

enum class MinMaxGradientMode { Color, TwoColors, Gradient };

struct MinMaxGradient {
    MinMaxGradientMode mode = MinMaxGradientMode::Color;
    glm::vec4 colorMin{1.0f};  // the colour in Color mode
    glm::vec4 colorMax{1.0f};
    Gradient gradient;

    MinMaxGradient() = default;
    MinMaxGradient(const glm::vec4& color) : colorMin(color), colorMax(color) {}
    static MinMaxGradient Between(const glm::vec4& a, const glm::vec4& b);
    static MinMaxGradient OverTime(Gradient gradient);

    glm::vec4 Evaluate(float t, float random) const;
};

}  // namespace engine

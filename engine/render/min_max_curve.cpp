/*
 * Builds and evaluates particle settings for numbers and colours. The factories fill in the fields
 * their mode reads; Evaluate then switches on the mode, using random for the two-value modes and t
 * for the curve or gradient.
 */
#include "engine/render/min_max_curve.h"

#include <glm/common.hpp>

namespace engine {

MinMaxCurve MinMaxCurve::Between(float a, float b) {
    MinMaxCurve c;
    c.mode = MinMaxMode::TwoConstants;
    c.constantMin = a;
    c.constantMax = b;
    return c;
}

MinMaxCurve MinMaxCurve::OverTime(AnimationCurve curve, float multiplier) {
    MinMaxCurve c;
    c.mode = MinMaxMode::Curve;
    c.curve = std::move(curve);
    c.curveMultiplier = multiplier;
    return c;
}

float MinMaxCurve::Evaluate(float t, float random) const {
    switch (mode) {
        case MinMaxMode::Constant:
            return constantMin;
        case MinMaxMode::TwoConstants:
            // The bounds may come in either order: Between(4, 2) with random at 0.25 gives 3.5.
            return constantMin + (constantMax - constantMin) * random;
        case MinMaxMode::Curve:
            return curve.Evaluate(t) * curveMultiplier;
    }
    // Reached only if mode holds a value outside the enum.
    return constantMin;
}

MinMaxGradient MinMaxGradient::Between(const glm::vec4& a, const glm::vec4& b) {
    MinMaxGradient g;
    g.mode = MinMaxGradientMode::TwoColors;
    g.colorMin = a;
    g.colorMax = b;
    return g;
}

MinMaxGradient MinMaxGradient::OverTime(Gradient gradient) {
    MinMaxGradient g;
    g.mode = MinMaxGradientMode::Gradient;
    g.gradient = std::move(gradient);
    return g;
}

glm::vec4 MinMaxGradient::Evaluate(float t, float random) const {
    switch (mode) {
        case MinMaxGradientMode::Color:
            return colorMin;
        case MinMaxGradientMode::TwoColors:
            // One random blends all four channels, so each pick lies on the line between the two
            // colours, alpha included.
            return glm::mix(colorMin, colorMax, random);
        case MinMaxGradientMode::Gradient:
            return gradient.Evaluate(t);
    }
    return colorMin;
}

}  // namespace engine

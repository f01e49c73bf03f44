#pragma once
// A ribbon through given points, in world space or in the object's local space. Width and colour
// run from the first point (0) to the last (1).
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;
    AnimationCurve widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float widthMultiplier = 1.0f;
    Gradient colorGradient;

    // A straight width or colour ramp from the first point to the last.
    void SetWidth(float startWidth, float endWidth);
    void SetColors(const glm::vec4& startColor, const glm::vec4& endColor);

    // Non-finite points are refused with a warning.
    bool SetPositions(std::span<const glm::vec3> positions);
    // An index past the points is refused with a warning.
    bool SetPosition(size_t index, const glm::vec3& position);
    const std::vector<glm::vec3>& positions() const { return positions_; }
    size_t positionCount() const { return positions_.size(); }

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine

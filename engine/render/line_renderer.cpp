/*
 * Checks points before storing them: both position setters test first and, when they refuse, leave
 * the old points as they were and return false. The width and colour setters replace the whole
 * curve or gradient.
 */
#include "engine/render/line_renderer.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void LineRenderer::SetWidth(float startWidth, float endWidth) {
    widthCurve = AnimationCurve::Linear(0.0f, startWidth, 1.0f, endWidth);
    // Reset, so that a multiplier set earlier does not scale the new widths.
    widthMultiplier = 1.0f;
}

void LineRenderer::SetColors(const glm::vec4& startColor, const glm::vec4& endColor) {
    colorGradient = Gradient(startColor, endColor);
}

bool LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    // One bad point refuses the whole set; an empty span passes and clears the line.
    for (const glm::vec3& p : positions) {
        if (!Finite(p)) {
            log::Warning("LineRenderer on \"" + gameObject().name() +
                         "\": a point holds NaN or infinity; refused");
            return false;
        }
    }
    positions_.assign(positions.begin(), positions.end());
    return true;
}

bool LineRenderer::SetPosition(size_t index, const glm::vec3& position) {
    // Replaces a point but never adds one: with no points, even index 0 is refused.
    if (index >= positions_.size() || !Finite(position)) {
        log::Warning("LineRenderer on \"" + gameObject().name() + "\": point " +
                     std::to_string(index) + " of " + std::to_string(positions_.size()) +
                     " cannot be set to a non-finite value or past the end; refused");
        return false;
    }
    positions_[index] = position;
    return true;
}

}  // namespace engine

/*
 * Records a trail of timed positions: each LateUpdate drops expired points from the front, then
 * may add the current position at the back, which keeps the list ordered oldest first.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/world.h"

namespace engine {

void TrailRenderer::Clear() {
    points_.clear();
}

float TrailRenderer::AgeFraction(const TrailPoint& point) const {
    // Avoids dividing by zero; otherwise an age of 0.5 with a time of 2 gives 0.25.
    if (!(time > 0.0f)) return 1.0f;
    const double age = world().time().time - point.birthTime;
    return static_cast<float>(std::clamp(age / time, 0.0, 1.0));
}

void TrailRenderer::LateUpdate() {
    const double now = world().time().time;
    // Ages fall along the list, so everything before the first live point has expired.
    const auto expired = std::find_if(points_.begin(), points_.end(), [&](const TrailPoint& p) {
        return now - p.birthTime < time;
    });
    points_.erase(points_.begin(), expired);
    // Existing points still age out while emission is off.
    if (!emitting) return;
    const glm::vec3 head = transform().position();
    const float step = std::max(minVertexDistance, 0.0f);
    if (points_.empty() || glm::distance(points_.back().position, head) >= step) {
        points_.push_back({head, now});
    }
}

}  // namespace engine

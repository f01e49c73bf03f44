/*
 * Builds a road's steps in one forward pass, each from the finished step before it, so neither the
 * loop's order nor the calls to offset can be rearranged.
 */
#include "games/road_core/road_path.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace road_core {

std::vector<glm::vec3> RoadPath(int n, const PathShape& shape, const PathOffset& offset) {
    std::vector<glm::vec3> steps(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        glm::vec3 step(0.0f, 0.0f, 1.0f);
        if (i > 0) {
            const glm::vec3& previous = steps[static_cast<size_t>(i - 1)];
            // With n = 20, steps 1 to 12 wander and 13 to 19 bend; with n of 8 or less, every step
            // after the first bends.
            if (i < n - kBendSteps) {
                step = previous + offset(i);
                // previous is 0.2 long, so offsets and clamps work on that scale; z is not
                // clamped.
                step.x = std::clamp(step.x, -shape.clampX, shape.clampX);
                step.y = std::clamp(step.y, -shape.clampY, shape.clampY);
            } else {
                step =
                    glm::mix(glm::normalize(previous), glm::normalize(shape.bendTarget), kBendRate);
            }
        }
        // Clamping and mixing both change the length, so it is restored here.
        steps[static_cast<size_t>(i)] = glm::normalize(step) * kStepLength;
    }
    return steps;
}

}  // namespace road_core

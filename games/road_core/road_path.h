#pragma once
// The wandering path of a road: one step vector a segment, each worked from the one before. The
// first step runs straight ahead, the middle ones wander by the game's own offsets inside a cone
// set by clamps, and the last seven bend toward the ramp's direction. Every step is one segment
// long.
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace road_core {

// A segment's length along the road; the segment meshes are made this long.
inline constexpr float kStepLength = 0.2f;
// The steps that bend the road into its ramp, and how far each turns toward the ramp.
inline constexpr int kBendSteps = 7;
inline constexpr float kBendRate = 0.3f;

struct PathShape {
    float clampX = 0;  // the wander, as components of a step before it is made one segment long
    float clampY = 0;
    glm::vec3 bendTarget{0.0f, 0.0f, 1.0f};  // the ramp's direction
};

// What the game adds to step i (0 < i < n - kBendSteps) over the step before; it draws the
// game's random numbers, so it is called once per step, in step order.
using PathOffset = std::function<glm::vec3(int i)>;

std::vector<glm::vec3> RoadPath(int n, const PathShape& shape, const PathOffset& offset);

}  // namespace road_core

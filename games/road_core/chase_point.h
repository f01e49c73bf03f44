#pragma once
// The point a road ball chases: it rides on the ball's current part and the ball closes on it;
// off the road it flies on a launch velocity under a gentle gravity. And the camera's anchor,
// the chase point's place on the part's centre line.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
}

namespace road_core {

// Onto a new part, keeping its place in the world; a point that lies within one unit of the
// part's start along it is put exactly at the start, so the ball keeps step with the segments,
// while one farther away (after a jump) keeps its offset.
void AttachChasePoint(engine::Object& chasePoint, engine::Object& part);
// Off every part, back under its home (see Passenger), keeping its place.
void DetachChasePoint(engine::Object& chasePoint);

// The ball's next position: it closes on the target at followSpeed of the distance a second.
glm::vec3 Follow(glm::vec3 ball, glm::vec3 target, float followSpeed, float deltaTime);

// A rotation's share t (clamped to 0 ... 1) of the way to another, along the shorter way.
glm::quat TurnToward(glm::quat from, glm::quat to, float t);

// Flight after the last ramp: the point moves on its velocity, which gravity of one unit per
// second squared bends down.
inline constexpr float kFlightGravity = 1.0f;
struct Flight {
    glm::vec3 velocity{0.0f};
    void Step(glm::vec3& point, float deltaTime);
};

// The camera's anchor: put under the chase point's part at the chase point's place, then moved
// onto the part's centre line (local x zeroed, and local y too when zeroHeight) and turned as
// the part; then taken off the part again. Its pose in the world is what the camera looks at.
void PlaceAnchor(engine::Object& anchor, const engine::Object& chasePoint, bool zeroHeight);

}  // namespace road_core

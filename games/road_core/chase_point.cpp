/*
 * Moves a chase point between road parts and its home object, and holds the motion maths for
 * following, turning and flight. Home is the object named by the Passenger component, to which
 * chase points and anchors return when they leave a part.
 */
#include "games/road_core/chase_point.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "games/road_core/road_part.h"

namespace road_core {
namespace {

engine::Object* HomeOf(const engine::Object& object) {
    const Passenger* passenger = object.GetComponent<Passenger>();
    return passenger ? passenger->home.get() : nullptr;
}

}  // namespace

void AttachChasePoint(engine::Object& chasePoint, engine::Object& part) {
    chasePoint.SetParent(&part, true);
    glm::vec3 local = chasePoint.transform().localPosition();
    // Within one unit of the part's origin along z, the point snaps to its middle: 0.8 becomes 0,
    // while 1.2 stays.
    if (local.z >= -1.0f && local.z <= 1.0f) {
        local.z = 0.0f;
        chasePoint.transform().SetLocalPosition(local);
    }
}

void DetachChasePoint(engine::Object& chasePoint) {
    chasePoint.SetParent(HomeOf(chasePoint), true);
}

glm::vec3 Follow(glm::vec3 ball, glm::vec3 target, float followSpeed, float deltaTime) {
    return ball + (target - ball) * followSpeed * deltaTime;
}

glm::quat TurnToward(glm::quat from, glm::quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation; flipping the sign makes the mix take
    // the shorter way.
    if (glm::dot(from, to) < 0.0f) to = -to;
    const glm::quat mixed(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                          from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
    return glm::normalize(mixed);
}

void Flight::Step(glm::vec3& point, float deltaTime) {
    // The point moves with the old velocity before gravity changes it; swapping the lines would
    // alter the path.
    point += velocity * deltaTime;
    velocity += glm::vec3(0.0f, -kFlightGravity, 0.0f) * deltaTime;
}

// Borrows the part's local space to centre the anchor and clear its rotation, then hands it back
// to its home.
void PlaceAnchor(engine::Object& anchor, const engine::Object& chasePoint, bool zeroHeight) {
    engine::Object* part = chasePoint.parent();
    anchor.SetParent(part, false);
    anchor.transform().SetPosition(chasePoint.transform().position());
    glm::vec3 local = anchor.transform().localPosition();
    local.x = 0.0f;
    if (zeroHeight) local.y = 0.0f;
    anchor.transform().SetLocalPosition(local);
    anchor.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    anchor.SetParent(HomeOf(anchor), true);
}

}  // namespace road_core

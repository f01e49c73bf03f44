/*
 * Moves one grid vertex toward an offset target or back to rest, by a limited step per call. Both
 * moves start from workPosition, so switching between them midway causes no jump. A delayed change
 * takes effect only inside CanRegenerate, so callers must poll it instead of reading the field.
 */
#include "slime/mesh_vertex.h"

#include "engine/core/world.h"
#include "engine/math/vector.h"

namespace slime {
namespace {

// Vertices belong to scene objects, so the world running them is the current one.
const engine::Time& Clock() {
    return engine::World::Current().time();
}

}  // namespace

MeshVertex::MeshVertex(int index, glm::vec3 position, float regenerationSpeed)
    : index(index),
      originalPosition(position),
      workPosition(position),
      regenerationSpeed(regenerationSpeed) {}

bool MeshVertex::CanRegenerate() {
    if (pending_ && Clock().unscaledTime >= pending_->dueRealTime) {
        canRegenerate = pending_->value;
        pending_.reset();
    }
    return canRegenerate;
}

bool MeshVertex::InCursorDistance(glm::vec3 point, float distance) const {
    return glm::distance(glm::vec2(point), glm::vec2(workPosition)) < distance;
}

void MeshVertex::UpdateVertex(glm::vec3 offset) {
    const glm::vec3 target = originalPosition + offset * maxOffset;
    // At regenerationSpeed 2 and a 0.02 s frame, this step is at most 0.4 units, against 0.04 in
    // RegenerateVertex.
    workPosition =
        engine::MoveTowards(workPosition, target, regenerationSpeed * 10.0f * Clock().deltaTime);
}

void MeshVertex::RegenerateVertex() {
    workPosition =
        engine::MoveTowards(workPosition, originalPosition, regenerationSpeed * Clock().deltaTime);
}

void MeshVertex::SetRegenerate(bool value) {
    // Otherwise an earlier delayed change could come due later and overwrite this value.
    pending_.reset();
    canRegenerate = value;
}

void MeshVertex::SetRegenerateDelayed(bool value, float time) {
    // There is one slot, so a newer delayed change replaces a waiting one.
    pending_ = Pending{value, Clock().unscaledTime + time};
}

}  // namespace slime

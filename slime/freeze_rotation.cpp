/*
 * Writes the identity rotation on every update, so no turn lasts.
 */
#include "slime/freeze_rotation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.h"

namespace slime {

void FreezeRotation::Update() {
    transform().SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace slime

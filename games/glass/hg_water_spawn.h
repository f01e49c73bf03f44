#pragma once
// Marks a level's spout: water pours from its position along its up direction.
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace glass {

class HG_WaterSpawn : public engine::Component {
public:
    glm::vec2 startForce{0.0f};  // kept with the level format; the pour is the controller's

    glm::vec2 position() const;
    glm::vec2 up() const;
};

}  // namespace glass

#pragma once
// A decoration that spins while an attempt runs (the coins in their hoops, the gems by the
// target) and holds still while the game waits or is over.
#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace sr {

class SR_RandomRotation : public engine::Component {
public:
    glm::vec3 customAxis{0.0f, 90.0f, 0.0f};  // degrees a second about each of its own axes

    void Update() override;
};

}  // namespace sr

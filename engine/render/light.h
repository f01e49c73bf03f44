#pragma once
// The directional light: it shines along its object's forward (+z) axis.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace engine {

class Light : public Component {
public:
    glm::vec4 color{1.0f};
    float intensity = 1.0f;

    // World direction the light travels in.
    glm::vec3 direction() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

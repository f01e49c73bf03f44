/*
 * Enters a light in its world's render registry when it is enabled and takes it out when disabled.
 */
#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/render/render_registry.h"

namespace engine {

glm::vec3 Light::direction() const {
    return transform().forward();
}

void Light::OnEnable() {
    RenderRegistry::Of(world()).Add(this);
}
void Light::OnDisable() {
    RenderRegistry::Of(world()).Remove(this);
}

}  // namespace engine

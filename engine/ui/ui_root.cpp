/*
 * Puts the root at the origin, registers it with the world's router while enabled, and converts
 * screen measures to UI units. Each Update asks the router to route; with several roots only the
 * first call in a frame does the work.
 */
#include "engine/ui/ui_root.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_router.h"

namespace engine {

glm::mat4 UICamera::projection() const {
    const glm::vec2 size = uiSize();
    return glm::ortho(0.0f, size.x, 0.0f, size.y, -1000.0f, 1000.0f);
}

void UIRoot::Awake() {
    transform().SetLocalPosition(glm::vec3(0.0f));
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform().SetLocalScale(glm::vec3(1.0f));
}

void UIRoot::OnEnable() {
    UIRouter::Of(world()).Register(*this);
}
void UIRoot::OnDisable() {
    UIRouter::Of(world()).Unregister(*this);
}
void UIRoot::Update() {
    UIRouter::Of(world()).Route();
}

UICamera UIRoot::camera() const {
    UICamera camera;
    camera.screenSize = glm::vec2(world().screenSize());
    if (manualHeight > 0 && camera.screenSize.y > 0) {
        // A screen 1080 pixels high with a manual height of 720 gives 1.5 pixels per unit. A
        // screen without height keeps scale 1, so the divisions by scale stay valid.
        camera.scale = camera.screenSize.y / static_cast<float>(manualHeight);
    }
    return camera;
}

UIRect UIRoot::screenRect() const {
    return {glm::vec2(0.0f), camera().uiSize()};
}

UIRect UIRoot::safeAreaRect() const {
    const UICamera c = camera();
    const UIRect pixels = UIRouter::Of(world()).safeAreaPixels();
    return {c.ScreenToUI(pixels.min), c.ScreenToUI(pixels.max)};
}

}  // namespace engine

/*
 * Turns a camera's fields and transform into matrices and maps points between screen pixels and
 * the world. The mapping rests on pixelRect and HalfExtent: ScreenToView brings a pixel to -1..1
 * and scales it by the half extents, ScreenToWorldPoint and ScreenPointToRay build on that, and
 * WorldToScreenPoint runs the steps backwards. Enabling and disabling the camera adds it to and
 * removes it from the world's RenderRegistry, which main() asks.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/render_registry.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

// Keeps a point level with the camera from dividing by zero depth.
constexpr float kMinDepth = 1e-6f;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    return world ? RenderRegistry::Of(*world).mainCamera() : nullptr;
}

Rect Camera::pixelRect() const {
    const glm::vec2 screen = targetTexture
                                 ? glm::vec2(targetTexture->width(), targetTexture->height())
                                 : glm::vec2(world().screenSize());
    return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // An area without height gives 1 instead of a division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

glm::vec2 Camera::HalfExtent() const {
    // A 60 degree field of view gives tan(30°), about 0.577 up and, at an aspect of 2, 1.155
    // across.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const glm::vec2 half = HalfExtent();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform().position()) *
                                    glm::mat4_cast(transform().rotation());
    return glm::inverse(cameraToWorld);
}

glm::vec3 Camera::ScreenToView(const glm::vec3& screenPoint) const {
    const Rect pixels = pixelRect();
    // In an area 800 pixels wide starting at 0, x = 600 becomes 0.5.
    const glm::vec2 ndc{(screenPoint.x - pixels.x) / pixels.width * 2.0f - 1.0f,
                        (screenPoint.y - pixels.y) / pixels.height * 2.0f - 1.0f};
    const glm::vec2 half = HalfExtent();
    // The perspective half extents hold at depth 1, so they grow with z; an orthographic view is
    // equally wide at every depth.
    const float spread = orthographic ? 1.0f : screenPoint.z;
    return {ndc.x * half.x * spread, ndc.y * half.y * spread, screenPoint.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    return transform().position() + transform().rotation() * ScreenToView(screenPoint);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
    if (!Finite(screenPoint)) {
        log::Warning("Camera \"" + gameObject().name() +
                     "\": ray through a screen point with NaN or infinity; cast straight ahead");
        return {transform().position(), transform().forward()};
    }
    const glm::vec3 origin = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane});
    if (orthographic) return {origin, transform().forward()};
    // Depth 1 just picks a point on the ray: any positive depth gives the same direction once
    // normalized.
    const glm::vec3 through = ScreenToView({screenPoint.x, screenPoint.y, 1.0f});
    return {origin, glm::normalize(transform().rotation() * through)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 view =
        glm::inverse(transform().rotation()) * (worldPoint - transform().position());
    glm::vec2 ndc = glm::vec2(view) / HalfExtent();
    if (!orthographic) {
        // Only the divisor is clamped, keeping its sign; the z returned is the true one. Behind
        // the camera the divisor is negative and x and y come out mirrored, so callers have to
        // check z.
        const float depth =
            std::fabs(view.z) < kMinDepth ? std::copysign(kMinDepth, view.z) : view.z;
        ndc /= depth;
    }
    const Rect pixels = pixelRect();
    return {pixels.x + (ndc.x + 1.0f) * 0.5f * pixels.width,
            pixels.y + (ndc.y + 1.0f) * 0.5f * pixels.height, view.z};
}

bool Camera::DrawsLayer(int layer) const {
    // The range is tested first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u;
}

void Camera::OnEnable() {
    RenderRegistry::Of(world()).Add(this);
}
void Camera::OnDisable() {
    RenderRegistry::Of(world()).Remove(this);
}

}  // namespace engine

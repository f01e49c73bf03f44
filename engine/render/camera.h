#pragma once
// A view of the world. The camera looks along its +z with +y up (the left-handed world frame);
// scale on its transform is ignored. Screen points are pixels from the bottom left of the screen
// (World::screenSize(), or the target texture's size when it renders to one), and z is the
// distance in front of the camera along its forward axis.
//
// The matrices are for a GL-style clip space: view space is the camera's own left-handed frame,
// and the projection maps depth near..far to -1..1 with x right and y up, so a face wound
// clockwise in the world stays clockwise on the screen.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/ray.h"
#include "engine/render/rect.h"

namespace engine {

class Texture2D;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The enabled camera tagged "MainCamera" (the first enabled) of the current world; null
    // when there is none.
    static Camera* main();

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height, units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Cameras draw in ascending depth; a later one draws over an earlier one.
    float depth = 0.0f;
    // Bit n set: objects on layer n are drawn.
    uint32_t cullingMask = 0xFFFFFFFFu;
    // The part of the screen drawn to, 0 to 1 across.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Set: draw into this texture instead of the screen.
    std::shared_ptr<Texture2D> targetTexture;

    // The area drawn to, in pixels.
    Rect pixelRect() const;
    float aspect() const;

    glm::mat4 projectionMatrix() const;
    glm::mat4 worldToCameraMatrix() const;

    // From the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec3& screenPoint) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    // screenPoint.z is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;

    bool DrawsLayer(int layer) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The view-space point at that screen point and depth.
    glm::vec3 ScreenToView(const glm::vec3& screenPoint) const;
    // Half the view's width and height at one unit of depth (perspective) or in all (ortho).
    glm::vec2 HalfExtent() const;
};

}  // namespace engine

#pragma once
// Pans a camera with one finger and zooms it with two. The pan moves the camera in its own
// right and up directions from where it stood at first, by the drag's pixels at a fixed rate,
// so the same drag pans as far at any frame rate; the pan limits hold that offset.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Camera;
}

namespace paint_photo {

class PinchZoomCamera : public engine::Component {
public:
    float perspectiveZoomSpeed = 0.5f;
    float orthoZoomSpeed = 0.5f;
    float minOrthoZoom = 10;
    float maxOrthoZoom = 100;
    float minPerpectiveZoom = 10;
    float maxPerpectiveZoom = 100;
    bool panEnabled = true;
    bool zoomEnabled = true;
    glm::vec2 panLimitMin{-5, -5};
    glm::vec2 panLimitMax{5, 5};
    engine::Handle<engine::Camera> cam;

    void Awake() override;
    void Update() override;
    glm::vec2 panOffset() const { return panOffset_; }

private:
    glm::vec3 startPosition_{0};
    glm::vec2 panOffset_{0};
};

}  // namespace paint_photo

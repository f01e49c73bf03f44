/*
 * Turns touches into camera movement each frame: one finger pans, two fingers zoom, and other
 * touch counts change nothing. The accumulated pan offset outlives a gesture, so the next drag
 * carries on from it.
 */
#include "paint_photo/pinch_zoom_camera.h"

#include <glm/geometric.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "paint_photo/paint_photo_rules.h"

namespace paint_photo {

void PinchZoomCamera::Awake() {
    if (!cam) cam = engine::Camera::main();
    if (cam) startPosition_ = cam->transform().position();
}

void PinchZoomCamera::Update() {
    if (!cam) return;
    const std::vector<engine::Touch>& touches = world().input().touches();
    engine::Transform& t = cam->transform();
    if (touches.size() == 1 && panEnabled) {
        panOffset_ =
            rules::PanCamera(panOffset_, touches[0].deltaPosition, panLimitMin, panLimitMax);
        // The position is rebuilt from the start position and the whole offset, so a pan
        // overwrites movement given to the camera elsewhere.
        t.SetPosition(startPosition_ + t.TransformDirection({1, 0, 0}) * panOffset_.x +
                      t.TransformDirection({0, 1, 0}) * panOffset_.y);
    } else if (touches.size() == 2 && zoomEnabled) {
        const engine::Touch& a = touches[0];
        const engine::Touch& b = touches[1];
        // Taking off this frame's movement gives the earlier finger distance. Fingers now at x 0
        // and 100 that moved by -10 and +10 were at 10 and 90, so d0 is 80 and d1 is 100.
        const float d0 =
            glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        const float d1 = glm::length(a.position - b.position);
        if (cam->orthographic) {
            cam->orthographicSize = rules::Zoom(cam->orthographicSize, d0, d1, orthoZoomSpeed,
                                                minOrthoZoom, maxOrthoZoom);
        } else {
            cam->fieldOfView = rules::Zoom(cam->fieldOfView, d0, d1, perspectiveZoomSpeed,
                                           minPerpectiveZoom, maxPerpectiveZoom);
        }
    }
}

}  // namespace paint_photo

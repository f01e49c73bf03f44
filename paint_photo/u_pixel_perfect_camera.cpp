/*
 * Sets the orthographic size once, in Awake, from the screen height at that moment; later changes
 * to the screen or to pixelsToUnits are not followed.
 */
#include "paint_photo/u_pixel_perfect_camera.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "paint_photo/paint_photo_rules.h"

namespace paint_photo {

void UPixelPerfectCamera::Awake() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
        camera->orthographicSize =
            rules::PixelPerfectSize(static_cast<float>(world().screenSize().y), pixelsToUnits);
    }
}

}  // namespace paint_photo

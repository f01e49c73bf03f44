#pragma once
// Sizes an orthographic camera so that one unit is pixelsToUnits pixels of the screen.
#include "engine/core/component.h"

namespace paint_photo {

class UPixelPerfectCamera : public engine::Component {
public:
    float pixelsToUnits = 100;
    void Awake() override;
};

}  // namespace paint_photo

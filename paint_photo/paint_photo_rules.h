#pragma once
// The painter's and the booth's numbers as pure functions: panning and zooming the camera, the
// pixel-perfect camera's size, the names pictures are saved under.
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/store/stored_date.h"

namespace paint_photo::rules {

// A drag pans by its pixels times this, whatever the frame rate: at 60 frames a second that is
// the pixels times the frame time, as the pan was tuned.
inline constexpr float kPanReferenceFrameSeconds = 1.0f / 60.0f;

// The camera moved against a one-finger drag of `touchDeltaPixels` this frame, held inside the
// pan rectangle.
glm::vec2 PanCamera(glm::vec2 position, glm::vec2 touchDeltaPixels, glm::vec2 panLimitMin,
                    glm::vec2 panLimitMax);

// A pinch from `previousDistance` to `distance` pixels between two fingers: the camera's size
// (or field of view) grows as the fingers close, held within [minimum, maximum].
float Zoom(float value, float previousDistance, float distance, float speed, float minimum,
           float maximum);

// The orthographic size that shows one unit as pixelsToUnits pixels.
float PixelPerfectSize(float screenHeightPixels, float pixelsToUnits);

// A product name names a folder and starts file names, so it may hold no path separator, no
// "..", no control character; empty is allowed (pictures go straight into the pictures folder).
bool IsSafeProductName(std::string_view name);

// productName + "_" + local time "yyyy-MM-dd-HHmmss" + ".png".
std::string CaptureFileName(std::string_view productName, const engine::StoredDate& now);

// The n-th name for a file when earlier ones are taken: n = 1 is the name itself, then
// "name_2.png", "name_3.png" ...
std::string NumberedFileName(std::string_view fileName, int n);

}  // namespace paint_photo::rules

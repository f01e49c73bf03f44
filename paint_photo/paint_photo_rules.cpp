/*
 * Works out camera movement, zoom and picture names from the arguments alone, with no state.
 */
#include "paint_photo/paint_photo_rules.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace paint_photo::rules {

// A drag of 60 pixels to the right moves the camera one unit left. Where a maximum lies below its
// minimum it is raised to it, so the camera stays at the minimum.
glm::vec2 PanCamera(glm::vec2 position, glm::vec2 touchDeltaPixels, glm::vec2 panLimitMin,
                    glm::vec2 panLimitMax) {
    const glm::vec2 moved = position - touchDeltaPixels * kPanReferenceFrameSeconds;
    return glm::clamp(moved, panLimitMin, glm::max(panLimitMin, panLimitMax));
}

// With value 5 and speed 0.01, closing the fingers from 200 to 100 pixels gives 6.
float Zoom(float value, float previousDistance, float distance, float speed, float minimum,
           float maximum) {
    const float zoomed = value + (previousDistance - distance) * speed;
    // NaN would pass through a clamp, so the earlier value is kept instead.
    if (!std::isfinite(zoomed)) return std::clamp(value, minimum, std::max(minimum, maximum));
    return std::clamp(zoomed, minimum, std::max(minimum, maximum));
}

float PixelPerfectSize(float screenHeightPixels, float pixelsToUnits) {
    // An orthographic size is half the view's height: 1080 pixels at 100 per unit give 5.4.
    return screenHeightPixels / pixelsToUnits * 0.5f;
}

bool IsSafeProductName(std::string_view name) {
    if (name == "." || name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast, bytes of non-English letters could be negative where char is signed
        // and be refused as control characters.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

std::string CaptureFileName(std::string_view productName, const engine::StoredDate& now) {
    return std::string(productName) + "_" + now.FormatLocal() + ".png";
}

std::string NumberedFileName(std::string_view fileName, int n) {
    // "a.png" with n = 2 becomes "a_2.png"; a name without a dot gets the number at its end.
    if (n <= 1) return std::string(fileName);
    const size_t dot = fileName.rfind('.');
    const std::string_view stem = fileName.substr(0, dot);
    const std::string_view ext = dot == std::string_view::npos ? "" : fileName.substr(dot);
    return std::string(stem) + "_" + std::to_string(n) + std::string(ext);
}

}  // namespace paint_photo::rules

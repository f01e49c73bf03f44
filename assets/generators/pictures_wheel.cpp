// The colour wheel of the slime's colour panel: hue goes round counter-clockwise from red on the
// right, saturation grows from white at the centre to the full colour at the rim. The picker
// reads the colour of the pixel under the finger, so the rim keeps its true colour in RGB and
// only its alpha fades over the anti-aliased edge.
#include <cmath>
#include <numbers>

#include "assets/generators/pictures_recipes.h"
#include "assets/generators/pictures_shapes.h"

namespace assets::pictures {
namespace {

glm::vec3 HueToRgb(float hue) {
    const float h = hue * 6;
    const glm::vec3 rgb(std::abs(h - 3) - 1, 2 - std::abs(h - 2), 2 - std::abs(h - 4));
    return glm::clamp(rgb, 0.0f, 1.0f);
}

}  // namespace

Picture ColorWheel() {
    constexpr int kSize = 256;
    constexpr float kRadius = 126;
    Canvas canvas(kSize, kSize);
    const glm::vec2 centre = canvas.centre();
    canvas.Draw([&](glm::vec2 p) { return shapes::Circle(p, centre, kRadius); },
                [&](glm::vec2 p) {
                    const glm::vec2 d = p - centre;
                    float hue = std::atan2(d.y, d.x) / (2 * std::numbers::pi_v<float>);
                    if (hue < 0) hue += 1;
                    const float saturation = std::min(glm::length(d) / kRadius, 1.0f);
                    return glm::vec4(glm::mix(glm::vec3(1), HueToRgb(hue), saturation), 1);
                });
    return {"color_wheel", std::move(canvas)};
}

}  // namespace assets::pictures

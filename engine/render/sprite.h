#pragma once
// A part of a texture drawn as a flat picture: its rectangle in texture pixels, a pivot (0 to 1
// across the rectangle, (0.5, 0.5) the centre), slice borders for nine-slice drawing and how
// many pixels make one world unit.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/render/bounds.h"
#include "engine/render/rect.h"

namespace engine {

class Texture2D;

class Sprite {
public:
    // Null (and a logged error) without a texture, or for a rectangle outside it, a pixels-per-
    // unit that is not positive, or borders wider than the rectangle.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          glm::vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f,
                                          glm::vec4 border = glm::vec4(0.0f));
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);
    // One small white block shared by every caller, for widgets that tint it into flat colour.
    static std::shared_ptr<Sprite> White();

    std::string name;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    glm::vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top, in pixels.
    glm::vec4 border() const { return border_; }
    // The rectangle in texture coordinates.
    Rect uvRect() const;
    // Local-space extent in units, around the pivot at the origin (z = 0).
    Bounds bounds() const;

private:
    Sprite() = default;

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    glm::vec2 pivot_{0.5f};
    float pixelsPerUnit_ = 100.0f;
    glm::vec4 border_{0.0f};
};

}  // namespace engine

#pragma once
// Draws a sprite as a flat quad in the object's x-y plane, tinted by its colour.
#include <glm/vec4.hpp>
#include <memory>

#include "engine/render/renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    glm::vec4 color{1.0f};
    // Mirrors the picture around the pivot.
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine

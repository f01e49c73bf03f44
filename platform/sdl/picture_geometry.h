#pragma once
// The triangles of a picture over a unit rectangle, before it is placed: simple, nine-slice
// (borders keep their size, the middle stretches) and filled (a part of it, growing across, up
// or around the centre). Positions are (s, t) in 0 to 1 across the rectangle, bottom left first.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/rect.h"
#include "engine/ui/sprite_widget.h"

namespace platform {

struct PictureVertex {
    glm::vec2 st{0.0f};
    glm::vec2 uv{0.0f};
};

struct PictureMesh {
    std::vector<PictureVertex> vertices;
    std::vector<uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

void SimplePicture(const engine::Rect& uv, PictureMesh& out);
// borders: left, bottom, right, top as fractions of the rectangle (shrunk evenly when they would
// overlap); uvBorders: the same edges in texture coordinates.
void SlicedPicture(const engine::Rect& uv, glm::vec4 borders, glm::vec4 uvBorders,
                   PictureMesh& out);
// Horizontal fills grow from the left, vertical from the bottom, radial clockwise from the top;
// inverted, from the other side. Nothing for an amount of 0.
void FilledPicture(const engine::Rect& uv, engine::FillDirection direction, bool invert,
                   float amount, PictureMesh& out);

}  // namespace platform

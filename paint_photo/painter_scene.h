#pragma once
// Builds the painter into a scene: its canvas on a quad under the slime, the blobs' places, the
// mode-3 material, and its screens under the UI root (plain painting's palette with its tools,
// the colour circle and the width slider; the mixing game's rows, start button and third-colour
// picker). Everything stays hidden until OpenPainter.
#include <glm/vec2.hpp>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace paint_photo {

class PainterGame;

struct PainterPlacement {
    // The canvas lies on this object's local x-y plane, centred, `quadSize` across: the slime's
    // sheet, whose UVs cover the same rectangle.
    engine::Object* surfaceParent = nullptr;
    glm::vec2 quadSize{1, 1};
};

PainterGame* BuildPainter(engine::World& world, engine::Object& uiRoot,
                          const PainterPlacement& placement);

}  // namespace paint_photo

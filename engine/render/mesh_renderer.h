#pragma once
// Draws the mesh of the MeshFilter on the same object with its materials.
#include "engine/render/renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    // The filter's mesh; null without a filter or mesh.
    const Mesh* mesh() const;
};

}  // namespace engine

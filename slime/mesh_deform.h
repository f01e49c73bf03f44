#pragma once
// Debugging companion of the vertex-grid slimes: a small sphere on every vertex of its mesh.
#include <vector>

#include "engine/core/component.h"
#include "slime/mesh_vertex.h"

namespace engine {
class Mesh;
}

namespace slime {

class MeshDeform : public engine::Component {
public:
    // Markers shown; off, they exist but are not drawn.
    bool debug = true;
    float vertexPointRadius = 0.2f;
    float regenerateSpeed = 5;
    engine::Mesh* deformingMesh = nullptr;
    std::vector<MeshVertex> vertices;

    void Start() override;
};

}  // namespace slime

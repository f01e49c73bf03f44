#pragma once
// A slime surface on an object that carries its own mesh and collider: while the primary pointer
// is held on any such slime, the vertices near it are drawn toward it and lifted; they drift back
// once it lets go or moves away.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "slime/mesh_vertex.h"

namespace engine {
class Mesh;
}

namespace slime {

class SlimeMesh : public engine::Component {
public:
    float cursorRadius = 2;
    float affectVertexDistance = 2;
    float cursorForce = 1;
    float regenerateSpeed = 5;
    // The mesh filter's own copy, which only this object shows.
    engine::Mesh* deformingMesh = nullptr;
    std::vector<MeshVertex> vertices;
    bool regenerate = true;

    std::vector<glm::vec3> GetDisplacedVertices() const;
    void RegenerateAllVertices();
    // point: a world position.
    void UpdateVerticesAroundPoint(glm::vec3 point);
    void RegenerateMesh();

    void Start() override;
    void Update() override;
};

}  // namespace slime

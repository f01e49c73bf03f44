#pragma once
// One row of the slime-mesh table: the mesh, where the slime stands while wearing it, its touch
// collider, and how far the cloth may move each vertex.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/cloth.h"
#include "slime/mesh_deformer.h"
#include "slime/vertex_neighbors.h"

namespace engine {
class Mesh;
}

namespace slime {

struct MeshSettings {
    std::string name;
    std::shared_ptr<const engine::Mesh> mesh;
    glm::vec3 tr_position{0.0f};
    glm::quat tr_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 tr_scale{1.0f};
    glm::vec3 boxColliderCenter{0.0f};
    glm::vec3 boxColliderSize{1.0f};
    // Per vertex, as authored: 0 pins the vertex.
    std::vector<float> cloth_maxDistance;
    std::vector<float> cloth_collisionSphereDistance;
    // Built from the two lists by the kind that wears the mesh.
    std::vector<engine::ClothSkinningCoefficient> csc;
    // True exactly where cloth_maxDistance is 0.
    VertexFlags isVertexBorder;
    // The neighbour rings of the mesh's vertices, for the deformer.
    std::vector<VertexNeighbors> vertexNeighbors;
    std::vector<VertexNeighbors> vertexNeighbors_2;
    std::vector<VertexNeighbors> vertexNeighbors_3;
};

}  // namespace slime

#pragma once
// A triangle mesh in the object's local space, taken from runtime arrays (or a Mesh), for static
// and kinematic geometry: moving concave meshes do not collide with each other. Triangles
// collide from both sides. Every scale, shear included, is baked into the vertices exactly.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics3d/collider.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
public:
    // Three indices a triangle. A mesh with no triangles, an index past the vertices, an index
    // count that is not a multiple of three or a vertex that is not finite is refused with an
    // error and the collider keeps its previous mesh. False when refused.
    bool SetMesh(std::span<const glm::vec3> positions, std::span<const uint32_t> indices);
    bool SetMesh(const Mesh& mesh);
    // Back to no mesh: the collider then collides with nothing.
    void ClearMesh();

    bool hasMesh() const { return data_ != nullptr; }
    size_t triangleCount() const;

private:
    struct Data {
        std::vector<glm::vec3> positions;
        std::shared_ptr<const std::vector<uint32_t>> indices;
        Bounds localBounds;
    };

    std::unique_ptr<BakedShape> Bake(const glm::mat3& remainder) const override;
    Bounds WorldBounds(const glm::mat4& localToWorld) const override;

    std::shared_ptr<const Data> data_;
};

}  // namespace engine

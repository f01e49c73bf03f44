#pragma once
// Draws a mesh that changes shape: by blend-shape weights (0 to 100 per shape) and, when a Cloth
// on the same object is enabled, by the cloth's vertices. bakedMesh() is what the front end
// draws: the shared mesh itself when nothing changes it, else a copy brought up to date on read.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // Weights of shapes the new mesh does not have are dropped; new shapes start at 0.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // An index past the mesh's shapes is refused with a warning (reads give 0); NaN is refused.
    float GetBlendShapeWeight(size_t shape) const;
    void SetBlendShapeWeight(size_t shape, float weight);

    // The shared mesh with the blend shapes applied (and the cloth's vertices, when active),
    // written into `out` (its arrays are reused).
    void BakeMesh(Mesh& out);
    // Null without a mesh.
    const Mesh* bakedMesh();

private:
    class Cloth* ActiveCloth() const;
    bool Deformed() const;
    bool ValidShape(size_t shape, const char* action) const;
    // Writes the deformed positions and normals into out, which holds the shared mesh's
    // triangles and other arrays already.
    void Reshape(Mesh& out);

    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
    uint64_t weightsVersion_ = 1;
    Mesh baked_;
    // What the baked mesh was made from: source, its version, weights and cloth versions.
    const Mesh* bakedFrom_ = nullptr;
    uint64_t bakedKey_[3] = {0, 0, 0};
    // The shared mesh's attributesVersion() when it was last copied into baked_.
    uint64_t bakedAttributes_ = 0;
    // Reused for the deformed positions and normals, so baking every frame does not allocate.
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
};

}  // namespace engine

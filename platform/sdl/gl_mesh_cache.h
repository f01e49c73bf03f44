#pragma once
// GL buffers for the engine's meshes. A mesh is uploaded again when its version moves; when only
// the vertices changed (the slime, every frame) the index buffer stays and the vertex data is
// streamed into the buffers it already has.
#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace platform {

// Fixed attribute slots, shared by every mesh program.
enum MeshAttribute : GLuint {
    kPositionSlot = 0,
    kNormalSlot = 1,
    kUvSlot = 2,
    kColorSlot = 3,
    kTangentSlot = 4,
    kSlotCount = 5,
};

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;  // positions, normals, uvs, colours, tangents, one block each
    GLuint indexBuffer = 0;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    size_t capacity = 0;  // bytes of the vertex buffer
    uint64_t version = 0;
    uint64_t topologyVersion = 0;
    uint64_t lastUsedFrame = 0;
    bool present[kSlotCount] = {};  // which arrays the mesh has
    bool hasTangents() const { return present[kTangentSlot]; }
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The buffers of the mesh as of its version, its vertex array bound.
    const GpuMesh& Bind(const engine::Mesh& mesh, uint64_t frame);
    // Frees the buffers of meshes not drawn for a while (their meshes may be gone).
    void Sweep(uint64_t frame);

private:
    void UploadVertices(const engine::Mesh& mesh, GpuMesh& gpu);
    void UploadIndices(const engine::Mesh& mesh, GpuMesh& gpu);

    std::unordered_map<const engine::Mesh*, GpuMesh> entries_;
};

}  // namespace platform

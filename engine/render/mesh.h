#pragma once
// Triangle mesh data in the owner's local space: positions, normals, texture coordinates,
// colours, tangents, triangles (uint32 indices, grouped in sub-meshes) and blend shapes.
//
// Every per-vertex array is either empty or exactly one entry per vertex; triangle indices always
// refer to existing vertices. Input that would break either rule (or holds NaN or infinity) is
// refused with a logged error and leaves the mesh as it was, so a mesh is always safe to draw.
//
// Front faces are wound clockwise seen from the side their normal points to (the left-handed
// convention of the world frame), which is what RecalculateNormals assumes.
//
// version() changes with every edit, so a renderer knows when to upload again;
// topologyVersion() changes only when the triangles (or the vertex count) do, and
// attributesVersion() with every edit but new positions for the same vertices. All three are
// unique across every mesh of the program.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/data_version.h"

namespace engine {

// A run of the index array drawn with one material.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

// One frame of a blend shape: at `weight` (0 to 100) the deltas apply fully.
struct BlendShapeFrame {
    float weight = 100.0f;
    std::vector<glm::vec3> deltaVertices;
    std::vector<glm::vec3> deltaNormals;  // empty: normals are not changed
};

struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;  // ascending weights
};

class Mesh {
public:
    Mesh() = default;
    // Copies and assignments take new versions (see data_version.h), so no two meshes ever
    // share one and a renderer that holds this mesh uploads it again.
    Mesh(const Mesh& other);
    Mesh(Mesh&& other);
    Mesh& operator=(const Mesh& other);
    Mesh& operator=(Mesh&& other);

    std::string name;

    size_t vertexCount() const { return vertices_.size(); }
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    // xyz along increasing u, w = ±1: the bitangent is cross(normal, tangent.xyz) * w.
    const std::vector<glm::vec4>& tangents() const { return tangents_; }
    // Every sub-mesh's indices, one after another.
    const std::vector<uint32_t>& triangles() const { return triangles_; }

    // A change of vertex count drops the other per-vertex arrays and the blend shapes, and is
    // refused while triangles refer past the new count. The same count keeps everything else.
    // The bounds follow the new positions.
    bool SetVertices(std::span<const glm::vec3> vertices);
    bool SetNormals(std::span<const glm::vec3> normals);
    bool SetUV(std::span<const glm::vec2> uv);
    bool SetColors(std::span<const glm::vec4> colors);
    bool SetTangents(std::span<const glm::vec4> tangents);

    // One sub-mesh holding all the triangles.
    bool SetTriangles(std::span<const uint32_t> triangles);
    // One index list per sub-mesh.
    bool SetSubMeshes(const std::vector<std::vector<uint32_t>>& subMeshTriangles);
    size_t subMeshCount() const { return subMeshes_.size(); }
    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    // Empty for an index past the sub-meshes.
    std::span<const uint32_t> GetTriangles(size_t subMesh) const;

    // Frames of one name form one shape, with weights above 0 that rise from frame to frame;
    // deltas must have one entry per vertex.
    bool AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                            std::span<const glm::vec3> deltaVertices,
                            std::span<const glm::vec3> deltaNormals = {});
    size_t blendShapeCount() const { return blendShapes_.size(); }
    const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
    // -1 when there is no shape of that name.
    int GetBlendShapeIndex(const std::string& shapeName) const;
    void ClearBlendShapes();

    // Everything back to an empty mesh.
    void Clear();

    // Area-weighted vertex normals from the triangles (vertices in no triangle get (0, 0, 0)).
    // Allocates nothing once the normals exist, so it can run every frame.
    void RecalculateNormals();
    // Needs normals and UVs; logs and does nothing without them.
    void RecalculateTangents();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    // Overrides the computed bounds until the vertices change.
    void SetBounds(const Bounds& bounds);

    // A hint that the vertices change often (every frame): the renderer keeps a streaming buffer.
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    uint64_t version() const { return version_; }
    uint64_t topologyVersion() const { return topologyVersion_; }
    uint64_t attributesVersion() const { return attributesVersion_; }
    // The normals were recalculated from the positions and triangles as they are now: a
    // renderer that wants normals true to the shape needs no pass of its own.
    bool normalsFollowVertices() const {
        return normalsFromVersion_ == version_ && !normals_.empty();
    }

private:
    template <class Other>
    void AssignFrom(Other&& other);
    template <class T>
    bool SetAttribute(std::vector<T>& target, std::span<const T> values, const char* what);
    bool CheckIndices(std::span<const uint32_t> indices) const;
    void Touch() {
        version_ = NextDataVersion();
        attributesVersion_ = NextDataVersion();
    }
    // New positions for the same vertices, and the bounds that follow them.
    void TouchPositions() { version_ = NextDataVersion(); }
    void TouchTopology() {
        Touch();
        topologyVersion_ = NextDataVersion();
    }

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec4> tangents_;
    std::vector<uint32_t> triangles_;
    std::vector<SubMesh> subMeshes_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
    bool dynamic_ = false;
    uint64_t version_ = NextDataVersion();
    uint64_t topologyVersion_ = NextDataVersion();
    uint64_t attributesVersion_ = NextDataVersion();
    uint64_t normalsFromVersion_ = 0;
};

}  // namespace engine

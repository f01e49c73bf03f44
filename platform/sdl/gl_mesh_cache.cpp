/*
 * Mirrors engine meshes into GL buffers, keyed by the mesh's address. Bind creates the buffers on
 * first sight, uploads again when the stored version or counts differ, and leaves the vertex array
 * bound for the draw. Both upload methods rely on that binding, because GL records attribute
 * pointers and the index buffer in the bound vertex array. The GL context must still be current
 * when the cache is destroyed.
 */
#include "platform/sdl/gl_mesh_cache.h"

#include <vector>

namespace platform {
namespace {

// Buffers of meshes that went unseen this many frames are freed.
constexpr uint64_t kUnusedFrames = 120;

void Free(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}

template <class T>
size_t Bytes(const std::vector<T>& values) {
    return values.size() * sizeof(T);
}

// A missing array reads as a constant (white for colours), which GL keeps outside the vertex
// array, so it is set at every bind.
void SetMissingConstants(const GpuMesh& gpu) {
    for (GLuint slot = kNormalSlot; slot < kSlotCount; ++slot) {
        if (gpu.present[slot]) continue;
        const float v = slot == kColorSlot ? 1.0f : 0.0f;
        // Colours become 1, 1, 1, 1 and the other missing arrays 0, 0, 0, 1.
        glVertexAttrib4f(slot, v, v, v, 1.0f);
    }
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, gpu] : entries_) Free(gpu);
}

const GpuMesh& GlMeshCache::Bind(const engine::Mesh& mesh, uint64_t frame) {
    GpuMesh& gpu = entries_[&mesh];
    // A new entry starts with zeros, and GL does not hand out 0 as a name, so zero means nothing
    // was created yet.
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vertexArray);
    // The vertex count guards against a new mesh at the address of a freed one.
    if (gpu.version != mesh.version() || gpu.vertexCount != mesh.vertexCount()) {
        UploadVertices(mesh, gpu);
        // Reached after the version or vertex count moved, so a change of indices has to move the
        // mesh's version too, or the old index buffer stays in use.
        if (gpu.topologyVersion != mesh.topologyVersion() ||
            gpu.indexCount != mesh.triangles().size()) {
            UploadIndices(mesh, gpu);
        }
        gpu.version = mesh.version();
    }
    SetMissingConstants(gpu);
    gpu.lastUsedFrame = frame;
    return gpu;
}

void GlMeshCache::UploadVertices(const engine::Mesh& mesh, GpuMesh& gpu) {
    const size_t n = mesh.vertexCount();
    const size_t total = Bytes(mesh.vertices()) + Bytes(mesh.normals()) + Bytes(mesh.uv()) +
                         Bytes(mesh.colors()) + Bytes(mesh.tangents());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    const GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // With an unchanged vertex count and enough room, the blocks are written over the old ones.
    // The capacity is kept when the data shrinks, for example when an array was dropped.
    if (total > gpu.capacity || gpu.vertexCount != n) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, usage);
        gpu.capacity = total;
    }
    size_t offset = 0;
    auto block = [&](const auto& values, GLuint slot, GLint components) {
        // A disabled slot reads the constant from SetMissingConstants; left enabled, it would keep
        // reading at its old offset.
        gpu.present[slot] = !values.empty();
        if (values.empty()) {
            glDisableVertexAttribArray(slot);
            return;
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset),
                        static_cast<GLsizeiptr>(Bytes(values)), values.data());
        glEnableVertexAttribArray(slot);
        // Stride 0 means tightly packed values, and the offset counts bytes from the buffer's
        // start. For 100 vertices with positions, normals and uvs, the blocks begin at 0, 1200 and
        // 2400.
        glVertexAttribPointer(slot, components, GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offset));
        offset += Bytes(values);
    };
    block(mesh.vertices(), kPositionSlot, 3);
    block(mesh.normals(), kNormalSlot, 3);
    block(mesh.uv(), kUvSlot, 2);
    block(mesh.colors(), kColorSlot, 4);
    block(mesh.tangents(), kTangentSlot, 4);
    gpu.vertexCount = n;
}

void GlMeshCache::UploadIndices(const engine::Mesh& mesh, GpuMesh& gpu) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Bytes(mesh.triangles())),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    gpu.indexCount = mesh.triangles().size();
    gpu.topologyVersion = mesh.topologyVersion();
}

void GlMeshCache::Sweep(uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // The difference is unsigned, so the frame passed in must not be lower than one already
        // given to Bind; it would wrap to a huge age and free the buffers.
        if (frame - it->second.lastUsedFrame < kUnusedFrames) {
            ++it;
            continue;
        }
        Free(it->second);
        // Erasing returns the next entry, so the loop does not advance a second time.
        it = entries_.erase(it);
    }
}

}  // namespace platform

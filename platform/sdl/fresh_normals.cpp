/*
 * Chooses between an authored mesh and a copy with recalculated normals. For tracks versions per
 * mesh address and calls Refresh when the copy is out of date; Sweep drops entries left unused. A
 * returned copy lives inside its entry, so the reference must not be kept across a Sweep that may
 * remove it.
 */
#include "platform/sdl/fresh_normals.h"

#include <vector>

namespace platform {
namespace {

constexpr uint64_t kUnusedFrames = 120;

}  // namespace

const engine::Mesh& FreshNormals::For(const engine::Mesh& mesh, uint64_t frame) {
    // A cloth's baked mesh comes with its normals made from its positions already.
    if (mesh.normalsFollowVertices()) return mesh;
    auto [it, first] = entries_.try_emplace(&mesh);
    Entry& entry = it->second;
    entry.lastUsedFrame = frame;
    if (first) {
        entry.seenVersion = mesh.version();
        // A mesh without normals has nothing authored to keep, so it gets a copy from the start.
        entry.deformed = mesh.normals().empty();
    } else if (entry.seenVersion != mesh.version()) {
        // Never set back: the mesh uses its copy for as long as the entry lives.
        entry.deformed = true;
    }
    if (!entry.deformed) return mesh;
    if (entry.copiedVersion != mesh.version() || entry.copy.vertexCount() != mesh.vertexCount()) {
        Refresh(mesh, entry);
    }
    return entry.copy;
}

void FreshNormals::Refresh(const engine::Mesh& mesh, Entry& entry) {
    engine::Mesh& copy = entry.copy;
    if (entry.copiedTopology != mesh.topologyVersion() ||
        copy.vertexCount() != mesh.vertexCount()) {
        copy.Clear();
        copy.SetVertices(mesh.vertices());
        copy.SetUV(mesh.uv());
        copy.SetColors(mesh.colors());
        copy.SetTangents(mesh.tangents());
        std::vector<std::vector<uint32_t>> subMeshes;
        for (size_t i = 0; i < mesh.subMeshCount(); ++i) {
            const auto indices = mesh.GetTriangles(i);
            subMeshes.emplace_back(indices.begin(), indices.end());
        }
        copy.SetSubMeshes(subMeshes);
        copy.MarkDynamic();
        entry.copiedTopology = mesh.topologyVersion();
    } else {
        // Same topology: the copy keeps its triangles and tangents and takes only the per-vertex
        // data below.
        copy.SetVertices(mesh.vertices());
        copy.SetUV(mesh.uv());
        copy.SetColors(mesh.colors());
    }
    copy.RecalculateNormals();
    entry.copiedVersion = mesh.version();
    entry.seenVersion = mesh.version();
}

void FreshNormals::Sweep(uint64_t frame) {
    // An entry last used at frame 180 goes at frame 300, one used at 181 stays. The subtraction is
    // unsigned, so frame must not run behind lastUsedFrame.
    std::erase_if(entries_, [frame](const auto& item) {
        return frame - item.second.lastUsedFrame >= kUnusedFrames;
    });
}

}  // namespace platform

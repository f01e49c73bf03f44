#pragma once
// The slime's mesh is written vertex by vertex every frame and nobody rewrites its normals, yet
// its gloss lives on them. This keeps, for each mesh whose vertices have moved, a copy whose
// normals are recalculated from the current vertices whenever the mesh changes. A mesh that
// never changed is drawn as authored, seams and hard edges included.
#include <cstdint>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace platform {

class FreshNormals {
public:
    const engine::Mesh& For(const engine::Mesh& mesh, uint64_t frame);
    void Sweep(uint64_t frame);

private:
    struct Entry {
        engine::Mesh copy;
        uint64_t seenVersion = 0;
        uint64_t copiedVersion = 0;
        uint64_t copiedTopology = 0;
        uint64_t lastUsedFrame = 0;
        bool deformed = false;
    };
    void Refresh(const engine::Mesh& mesh, Entry& entry);

    std::unordered_map<const engine::Mesh*, Entry> entries_;
};

}  // namespace platform

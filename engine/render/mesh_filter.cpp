/*
 * Hands out a filter's mesh either shared or as a private copy made on the first call of mesh().
 */
#include "engine/render/mesh_filter.h"

#include "engine/render/mesh.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // The next mesh() call copies again.
    ownsCopy_ = false;
}

Mesh* MeshFilter::mesh() {
    if (!mesh_) return nullptr;
    if (!ownsCopy_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->name += " (Instance)";
        mesh_ = std::move(copy);
        ownsCopy_ = true;
    }
    return mesh_.get();
}

}  // namespace engine

#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
//
// sharedMesh() is the asset, possibly drawn by many objects. mesh() gives this filter its own
// copy on first access (and from then on), so code that deforms it changes this object only.
#include <memory>

#include "engine/core/component.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // Null when there is no mesh at all.
    Mesh* mesh();

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsCopy_ = false;
};

}  // namespace engine

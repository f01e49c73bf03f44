/*
 * Finds the mesh to draw through the object's filter, reading the shared pointer so that asking
 * never makes a copy.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/object.h"
#include "engine/render/mesh_filter.h"

namespace engine {

const Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

}  // namespace engine

/*
 * Deforms the object's own mesh under the held pointer. Start makes one MeshVertex per mesh
 * vertex, and Update then casts a ray from the pointer, pushes or releases vertices, lets the
 * released ones drift back and writes all positions to the mesh. The per-vertex regenerate flag
 * decides who drifts, and vertices stays in mesh order so positions can be written back by index.
 */
#include "slime/slime_mesh.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/vector.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace slime {

void SlimeMesh::Start() {
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    deformingMesh = filter ? filter->mesh() : nullptr;
    if (!deformingMesh) {
        engine::log::Warning("SlimeMesh on \"" + gameObject().name() + "\" has no mesh to deform");
        return;
    }
    vertices.clear();
    const std::vector<glm::vec3>& rest = deformingMesh->vertices();
    for (size_t i = 0; i < rest.size(); ++i)
        vertices.emplace_back(static_cast<int>(i), rest[i], regenerateSpeed);
}

void SlimeMesh::Update() {
    // Start leaves the pointer null when there is no mesh, and the rest of the frame needs one.
    if (!deformingMesh) return;
    engine::Input& input = world().input();
    const engine::Camera* camera = engine::Camera::main();
    if (input.GetMouseButton(0)) {
        if (camera) {
            const engine::Ray ray =
                camera->ScreenPointToRay(glm::vec3(input.mousePosition(), 0.0f));
            const auto hit = engine::Physics3D::Of(world()).Raycast(ray.origin, ray.direction);
            // The object hit needs some SlimeMesh, not this very one, so each instance reacts to
            // the same point in its own local space.
            if (hit && hit->collider && hit->collider->gameObject().GetComponent<SlimeMesh>()) {
                UpdateVerticesAroundPoint(hit->point);
            }
        }
    } else {
        RegenerateAllVertices();
    }
    // Runs while the pointer is held too, so vertices it has left behind keep drifting back.
    RegenerateMesh();
    deformingMesh->SetVertices(GetDisplacedVertices());
    // Bounds and normals are worked out from the positions, so these calls follow SetVertices.
    deformingMesh->RecalculateBounds();
    deformingMesh->RecalculateNormals();
}

std::vector<glm::vec3> SlimeMesh::GetDisplacedVertices() const {
    std::vector<glm::vec3> out;
    out.reserve(vertices.size());
    for (const MeshVertex& v : vertices) out.push_back(v.CurrentPosition());
    return out;
}

void SlimeMesh::RegenerateAllVertices() {
    regenerate = true;
    for (MeshVertex& v : vertices) v.SetRegenerate(true);
}

void SlimeMesh::UpdateVerticesAroundPoint(glm::vec3 point) {
    const glm::vec3 p = transform().InverseTransformPoint(point);
    for (MeshVertex& v : vertices) {
        if (v.InCursorDistance(p, cursorRadius)) {
            // Toward the pointer in the plane, lifted by the cursor's force.
            const glm::vec3 d = engine::SafeNormalize(p - v.workPosition) * cursorRadius;
            // Only x and y of the pull are kept; cursorForce replaces z. With an offset of (0.6,
            // 0, 0.8) and radius 2, d is (1.2, 0, 1.6) and the vertex gets (1.2, 0, 1).
            v.UpdateVertex(glm::vec3(d.x, d.y, cursorForce));
            v.SetRegenerate(false);
            regenerate = false;
        } else if (!v.CanRegenerate() && glm::distance(v.workPosition, p) > affectVertexDistance) {
            v.SetRegenerate(true);
        }
    }
}

void SlimeMesh::RegenerateMesh() {
    for (MeshVertex& v : vertices) {
        if (v.CanRegenerate()) v.RegenerateVertex();
    }
}

}  // namespace slime

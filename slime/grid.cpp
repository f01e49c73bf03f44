/*
 * Swaps the slime's mesh in one pass and leaves the moving parts switched off. Generate copies the
 * table's mesh, hands the border and neighbour tables to the deformer, gives the copy to the
 * renderer, and then has the deformer read it back through Init. ClothActivate_Cor is the second
 * half, which turns the cloth and the deformer on again.
 */
#include "slime/grid.h"

#include <memory>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/cloth.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "slime/mesh_deformer.h"
#include "slime/mesh_settings.h"

namespace slime {

Grid* Grid::Instance() {
    return engine::Instance<Grid>::Get();
}

void Grid::Awake() {
    engine::Instance<Grid>::Set(this);
    smr = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    cloth = gameObject().GetComponent<engine::Cloth>();
    meshDeformer = gameObject().GetComponent<MeshDeformer>();
}

void Grid::Generate(const MeshSettings& m) {
    engine::Transform& t = transform();
    t.SetPosition(m.tr_position);
    t.SetRotation(m.tr_rotation);
    t.SetLocalScale(m.tr_scale);

    // The object has already been moved by now, but the renderer, cloth, deformer and collider
    // keep what they had.
    if (!m.mesh) {
        engine::log::Error("Grid: the slime mesh \"" + m.name + "\" has no mesh");
        return;
    }
    // The deformer writes this copy every frame; the table's mesh stays as authored.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = m.mesh->name;
    mesh->SetVertices(m.mesh->vertices());
    mesh->SetUV(m.mesh->uv());
    mesh->SetTangents(m.mesh->tangents());
    mesh->SetTriangles(m.mesh->triangles());
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->MarkDynamic();

    // These tables are indexed by vertex and must match the new mesh. They go in before Init,
    // which compares the number of border flags with the vertex count.
    if (meshDeformer) {
        meshDeformer->isVertexBorder = m.isVertexBorder;
        meshDeformer->vertexNeighbors = m.vertexNeighbors;
        meshDeformer->vertexNeighbors_2 = m.vertexNeighbors_2;
        meshDeformer->vertexNeighbors_3 = m.vertexNeighbors_3;
    }
    // Must come before Init, which takes its rest shape from the renderer's shared mesh; in the
    // other order the deformer would hold on to the previous mesh.
    if (smr) smr->SetSharedMesh(mesh);
    if (meshDeformer) meshDeformer->Init();

    if (cloth) {
        // The limits are set while the cloth is on, and it is then switched off to wait for
        // ClothActivate_Cor.
        cloth->SetEnabled(true);
        cloth->SetCoefficients(m.csc);
        cloth->SetEnabled(false);
    }
    if (meshDeformer) meshDeformer->SetEnabled(false);
    AddBoxCollider(m.boxColliderCenter, m.boxColliderSize);
}

void Grid::AddBoxCollider(glm::vec3 center, glm::vec3 size) {
    // An existing box is reused, so repeated calls to Generate do not pile up colliders.
    auto* box = gameObject().GetComponent<engine::BoxCollider>();
    if (!box) box = gameObject().AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
}

engine::Routine Grid::ClothActivate_Cor() {
    co_await engine::WaitEndOfFrame{};
    co_await engine::WaitEndOfFrame{};
    if (cloth) cloth->SetEnabled(true);
    if (meshDeformer) meshDeformer->SetEnabled(true);
}

}  // namespace slime

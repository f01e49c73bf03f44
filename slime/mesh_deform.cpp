/*
 * Builds, once in Start, a child object with a small sphere for every vertex of the filter's mesh,
 * together with a MeshVertex entry that points to it. The markers sit at the positions the
 * vertices have at that moment and are not moved here afterwards.
 */
#include "slime/mesh_deform.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/shader_names.h"

namespace slime {

void MeshDeform::Start() {
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    deformingMesh = filter ? filter->mesh() : nullptr;
    if (!deformingMesh) {
        engine::log::Warning("MeshDeform on \"" + gameObject().name() + "\" has no mesh to mark");
        return;
    }
    // One sphere mesh and material for every marker.
    const auto sphere = std::make_shared<engine::Mesh>(engine::MakeSphere(0.5f, 8, 6));
    const auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kUnlit));
    const std::vector<glm::vec3>& rest = deformingMesh->vertices();
    vertices.clear();
    for (size_t i = 0; i < rest.size(); ++i) {
        // This reference is good only for the current pass: the next emplace_back may reallocate
        // the vector.
        MeshVertex& v = vertices.emplace_back(static_cast<int>(i), rest[i], regenerateSpeed);
        engine::Object* marker = gameObject().CreateChild("VertexPoint" + std::to_string(i));
        // vertexPointRadius is a factor on the marker's scale, not a length in units.
        marker->transform().SetLocalScale(marker->transform().localScale() * vertexPointRadius);
        // Vertex positions are in this object's space, which is the marker's parent space, so they
        // serve as local positions unchanged.
        marker->transform().SetLocalPosition(rest[i]);
        marker->AddComponent<engine::MeshFilter>()->SetSharedMesh(sphere);
        auto* renderer = marker->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        // The flag is read once, here; changing debug later does not affect markers already made.
        if (!debug) renderer->SetEnabled(false);
        v.selfObject = marker;
    }
}

}  // namespace slime

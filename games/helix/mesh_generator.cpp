/*
 * Turns one Part into a sector object: it instantiates the template, rotates it into place, and
 * gives it a wedge mesh, a collision slab, a material and a death flag. Meshes are cached and
 * shared, so sectors that differ only in place or kind use the same one. GenerateMesh reads the
 * unit angle and the table of kinds from the BlockGenerator registered as an Instance, so that
 * must exist first.
 */
#include "games/helix/mesh_generator.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "games/helix/block_generator.h"
#include "games/helix/helix_part.h"
#include "games/helix/sector_geometry.h"

namespace helix {
namespace {

// The ball lands on a slab a quarter as thick as the platform, raised toward its top.
constexpr glm::vec3 kColliderScale{1.0f, 0.25f, 1.0f};
// With a partHeight of 0.32 the slab is 0.08 thick and spans y 0.06 to 0.14, just under the top at
// 0.16. The offset is fixed and does not follow partHeight.
constexpr glm::vec3 kColliderOffset{0.0f, 0.1f, 0.0f};

}  // namespace

void MeshGenerator::Awake() {
    engine::Instance<MeshGenerator>::Set(this);
}

std::shared_ptr<engine::Mesh> MeshGenerator::SectorMesh(int angleUnit, int anglePerUnit) {
    // The height is in the key because it is a public field: after a change, new sectors get a new
    // mesh instead of a stale one.
    const Key key{angleUnit, anglePerUnit, partHeight};
    if (auto found = meshes_.find(key); found != meshes_.end()) return found->second;
    const SectorGeometry geometry = BuildSectorGeometry(angleUnit, anglePerUnit, partHeight);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "HelixSector_" + std::to_string(angleUnit);
    std::vector<uint32_t> triangles(geometry.triangles.begin(), geometry.triangles.end());
    mesh->SetVertices(geometry.vertices);
    mesh->SetTriangles(triangles);
    // Normals are derived from the triangles, so both arrays must be set before this.
    mesh->RecalculateNormals();
    meshes_.emplace(key, mesh);
    return mesh;
}

engine::Object* MeshGenerator::GenerateMesh(const Part& part) {
    const BlockGenerator* generator = engine::Instance<BlockGenerator>::Get();
    if (!generator || part.angleUnit < 1) {
        engine::log::Error("MeshGenerator cannot build a sector of " +
                           std::to_string(part.angleUnit) + " units");
        return nullptr;
    }
    engine::Object* sector = world().Instantiate(sectorTemplate);
    if (!sector) return nullptr;
    const std::shared_ptr<engine::Mesh> mesh = SectorMesh(part.angleUnit, generator->anglePerUnit);
    // Each wedge mesh starts at angle 0, so rotation alone places it: 30 degrees a unit and an
    // offset of 3 turn it by 90.
    sector->transform().SetLocalRotation(engine::FromEulerDegrees(
        glm::vec3(0.0f, static_cast<float>(generator->anglePerUnit * part.angleOffsetUnit), 0.0f)));
    if (auto* filter = sector->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);

    HelixPart* helixPart = sector->GetComponent<HelixPart>();
    if (!helixPart) return sector;
    if (helixPart->mc) {
        // Only the collider's own transform is scaled; the picture on the root keeps its full
        // thickness.
        engine::Transform& slab = helixPart->mc->transform();
        slab.SetLocalScale(kColliderScale);
        slab.SetLocalPosition(kColliderOffset);
        helixPart->mc->SetMesh(*mesh);
    }
    // The index must be valid for the table. The material and the death flag both come from this
    // entry, not from part.typePart.
    const TypePart_Properties& kind =
        generator->typePart_Properties[static_cast<size_t>(part.typePartIndex)];
    if (helixPart->mr) helixPart->mr->SetSharedMaterial(kind.material);
    helixPart->isDeath = kind.typePart == TypePart::Death;
    return sector;
}

}  // namespace helix

/*
 * Builds a slime mesh from its recipe in two stages: the generated surface fills an engine mesh,
 * then the same surface gives the cloth distances, border flags and neighbour rings. All the
 * per-vertex lists share the mesh's vertex order, so an index means the same vertex in each of
 * them.
 */
#include "slime/slime_mesh_factory.h"

#include <cstdint>
#include <limits>

#include "engine/math/euler.h"
#include "engine/render/mesh.h"
#include "slime/slime_surfaces.h"
#include "slime/vertex_rings.h"

namespace slime {
namespace {

slime::SlimeSurface Generate(const SlimeMeshRecipe& r) {
    switch (r.shape) {
        case SlimeShape::Dome:
            return slime::MakeDome(r.rings, r.radius, r.height);
        case SlimeShape::Disc:
            return slime::MakeDisc(r.rings, r.radius, r.height);
        case SlimeShape::Piano:
            return slime::MakePiano(r.keys, r.columnsPerKey, r.rows, r.width, r.depth, r.height);
        case SlimeShape::ScreenSheet:
            return slime::MakeScreenSheet(r.columns, r.rows, r.width, r.depth, r.height);
    }
    // Reached only by a value outside the four shapes, and gives an empty surface.
    return {};
}

}  // namespace

MeshSettings MakeMeshSettings(const SlimeMeshRecipe& recipe) {
    const slime::SlimeSurface surface = Generate(recipe);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = recipe.name;
    const std::vector<uint32_t> triangles(surface.triangles.begin(), surface.triangles.end());
    mesh->SetVertices(surface.vertices);
    mesh->SetUV(surface.uv);
    mesh->SetTangents(surface.tangents);
    mesh->SetTriangles(triangles);
    // Normals and bounds are worked out from the data set above, so these two calls follow it.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();

    MeshSettings m;
    m.name = recipe.name;
    m.mesh = mesh;
    m.tr_position = recipe.position;
    m.tr_rotation = engine::FromEulerDegrees(recipe.rotation);
    m.tr_scale = recipe.scale;
    m.boxColliderCenter = recipe.boxColliderCenter;
    m.boxColliderSize = recipe.boxColliderSize;

    const size_t n = surface.vertices.size();
    m.cloth_maxDistance.resize(n);
    // Without a back stop the distance is infinite instead of the recipe's number.
    m.cloth_collisionSphereDistance.assign(n, recipe.clothBackStop
                                                  ? recipe.collisionSphereDistance
                                                  : std::numeric_limits<float>::infinity());
    m.isVertexBorder.resize(n);
    for (size_t i = 0; i < n; ++i) {
        float distance = surface.rim[i] ? 0.0f : recipe.clothMaxDistance;
        // The piano's keys are told apart by their authored distance: key k carries k + 1, so
        // that no key is mistaken for the pinned gaps between them.
        if (!surface.key.empty() && surface.key[i] >= 0)
            distance = static_cast<float>(surface.key[i] + 1);
        // Key 0 gets 1 and key 11 gets 12, even on a rim vertex; a negative key keeps the distance
        // chosen first.
        m.cloth_maxDistance[i] = distance;
        // The exact comparison works because a rim vertex is given a literal 0. A recipe distance
        // of 0 would pin the free vertices as well, which the table's lower limit of 0.001
        // prevents.
        m.isVertexBorder[i] = distance == 0.0f;
    }
    VertexRings rings = BuildVertexRings(surface.triangles, static_cast<int>(n));
    m.vertexNeighbors = std::move(rings.first);
    m.vertexNeighbors_2 = std::move(rings.second);
    m.vertexNeighbors_3 = std::move(rings.third);
    return m;
}

}  // namespace slime

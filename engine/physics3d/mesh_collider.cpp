/*
 * Turns triangle arrays into a Bullet collision shape. SetMesh checks and copies them into a fresh
 * data block, then swaps it in; Bake multiplies the stored vertices by the given matrix and builds
 * a shape over the result. The stored block is replaced whole, never edited.
 */
#include "engine/physics3d/mesh_collider.h"

#include <btBulletCollisionCommon.h>

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/baked_shape.h"
#include "engine/physics3d/value_checks.h"
#include "engine/physics3d/world_bounds.h"
#include "engine/render/mesh.h"

namespace engine {

bool MeshCollider::SetMesh(std::span<const glm::vec3> positions,
                           std::span<const uint32_t> indices) {
    const auto refuse = [&](const std::string& why) {
        log::Error("MeshCollider on \"" + gameObject().name() + "\": mesh refused: " + why);
        return false;
    };
    if (indices.empty()) return refuse("it has no triangles");
    if (indices.size() % 3 != 0) {
        return refuse(std::to_string(indices.size()) +
                      " indices do not make whole triangles (three a triangle)");
    }
    // Bullet counts vertices and indices in int.
    constexpr size_t kLimit = static_cast<size_t>(std::numeric_limits<int>::max()) / 3;
    // The third leaves room for three numbers per vertex: INT_MAX / 3 is 715827882, and three
    // times that still fits in int.
    if (positions.size() > kLimit || indices.size() > kLimit) return refuse("it is too large");
    for (size_t i = 0; i < indices.size(); ++i) {
        // With 3 vertices, 0 to 2 pass and 3 is refused; with none every index fails, so
        // positions[indices[0]] below exists.
        if (indices[i] >= positions.size()) {
            return refuse("index " + std::to_string(indices[i]) + " at " + std::to_string(i) +
                          " points past the " + std::to_string(positions.size()) + " vertices");
        }
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!IsFinite(positions[i])) {
            return refuse("vertex " + std::to_string(i) + " is " + Describe(positions[i]));
        }
    }
    auto data = std::make_shared<Data>();
    data->positions.assign(positions.begin(), positions.end());
    // Only vertices that some triangle uses count, so a stray unused one does not widen these
    // bounds.
    glm::vec3 lo = positions[indices[0]], hi = lo;
    for (uint32_t index : indices) {
        lo = glm::min(lo, positions[index]);
        hi = glm::max(hi, positions[index]);
    }
    data->localBounds = Bounds::FromMinMax(lo, hi);
    data->indices = std::make_shared<const std::vector<uint32_t>>(indices.begin(), indices.end());
    // Nothing before this touches data_, so a refusal leaves the old mesh whole.
    data_ = std::move(data);
    GeometryChanged();
    return true;
}

bool MeshCollider::SetMesh(const Mesh& mesh) {
    return SetMesh(mesh.vertices(), mesh.triangles());
}

void MeshCollider::ClearMesh() {
    data_.reset();
    GeometryChanged();
}

size_t MeshCollider::triangleCount() const {
    return data_ ? data_->indices->size() / 3 : 0;
}

std::unique_ptr<BakedShape> MeshCollider::Bake(const glm::mat3& remainder) const {
    if (!data_) return nullptr;
    auto baked = std::make_unique<BakedShape>();
    baked->vertices.reserve(data_->positions.size() * 3);
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const glm::vec3& p : data_->positions) {
        const glm::vec3 v = remainder * p;
        baked->vertices.insert(baked->vertices.end(), {v.x, v.y, v.z});
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Shared, not copied: the matrix changes only vertices, and this reference keeps the indices
    // alive after SetMesh or ClearMesh drops the data.
    baked->indices = data_->indices;
    // Bullet reads the arrays in place and never writes them (nothing refits this mesh).
    auto* indexBase = reinterpret_cast<int*>(const_cast<uint32_t*>(baked->indices->data()));
    // The interface stores raw pointers to both arrays and the shape one to the interface, so
    // baked holds them all, and its vertices must not grow from here on.
    baked->meshInterface.reset(new btTriangleIndexVertexArray(
        static_cast<int>(baked->indices->size() / 3), indexBase, 3 * sizeof(uint32_t),
        static_cast<int>(data_->positions.size()), baked->vertices.data(), 3 * sizeof(float)));
    baked->shape.reset(new btBvhTriangleMeshShape(baked->meshInterface.get(), true));
    baked->center = 0.5f * (lo + hi);
    // A flat mesh would have no volume: a 2 by 3 floor gets thickness 0.001, so 0.006.
    const glm::vec3 extent = glm::max(hi - lo, glm::vec3(1e-3f));
    baked->volume = extent.x * extent.y * extent.z;
    baked->convex = false;
    return baked;
}

Bounds MeshCollider::WorldBounds(const glm::mat4& localToWorld) const {
    // No mesh gives a zero-size box at the object's position.
    if (!data_) return {glm::vec3(localToWorld[3]), glm::vec3(0.0f)};
    return BoundsOfBox(localToWorld, data_->localBounds.center, data_->localBounds.extents);
}

}  // namespace engine

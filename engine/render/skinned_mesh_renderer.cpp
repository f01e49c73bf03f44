/*
 * Deforms a shared mesh for drawing, leaving the shared mesh itself untouched. Weights and cloth
 * positions meet in Reshape, which serves both BakeMesh, a full copy on each call, and bakedMesh,
 * which keeps its result until the mesh, the weights or the cloth report a new version. Any code
 * here that changes weights_ must therefore raise weightsVersion_, or bakedMesh goes on returning
 * the old shape.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/render/cloth.h"

namespace engine {
namespace {

// The shape's offset at this weight: a fraction of the first frame below it, between frames
// above, and the last frame carried on in a straight line past it.
void AddShape(const BlendShape& shape, float weight, std::vector<glm::vec3>& positions,
              std::vector<glm::vec3>& normals) {
    // Frames must be in ascending weight order, since the search stops at the first one that
    // reaches the weight. Each frame holds its whole offset from the base shape, not a step from
    // the frame before it.
    const auto& frames = shape.frames;
    size_t upper = 0;
    while (upper + 1 < frames.size() && frames[upper].weight < weight) ++upper;
    const auto add = [&](const BlendShapeFrame& frame, float amount) {
        for (size_t i = 0; i < positions.size(); ++i)
            positions[i] += frame.deltaVertices[i] * amount;
        // A frame may come without normal deltas; it then moves the vertices only.
        if (frame.deltaNormals.empty()) return;
        for (size_t i = 0; i < normals.size(); ++i) normals[i] += frame.deltaNormals[i] * amount;
    };
    // With frames at 50 and 100, a weight of 25 adds half of the first frame, and 120 adds 1.2
    // times the last. A negative weight also lands here and pushes the first frame's offset the
    // other way.
    if (upper == 0 || weight > frames[upper].weight) {
        add(frames[upper], weight / frames[upper].weight);
        return;
    }
    const BlendShapeFrame& lo = frames[upper - 1];
    const BlendShapeFrame& hi = frames[upper];
    // With the same frames, 75 gives t = 0.5, so half of each frame is added.
    const float t = (weight - lo.weight) / (hi.weight - lo.weight);
    add(lo, 1.0f - t);
    add(hi, t);
}

}  // namespace

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Weights are kept by index, not by shape name: what was set for shape 2 applies to the new
    // mesh's shape 2.
    weights_.resize(mesh_ ? mesh_->blendShapeCount() : 0);
    ++weightsVersion_;
}

bool SkinnedMeshRenderer::ValidShape(size_t shape, const char* action) const {
    if (mesh_ && shape < mesh_->blendShapeCount()) return true;
    log::Warning("SkinnedMeshRenderer on \"" + gameObject().name() + "\": cannot " + action +
                 " blend shape " + std::to_string(shape) + ", the mesh has " +
                 std::to_string(mesh_ ? mesh_->blendShapeCount() : 0));
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(size_t shape) const {
    if (!ValidShape(shape, "read")) return 0.0f;
    // weights_ is sized when the mesh is set, so a shape added to the mesh since then has no entry
    // yet and reads as 0.
    return shape < weights_.size() ? weights_[shape] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(size_t shape, float weight) {
    if (!ValidShape(shape, "set")) return;
    if (!std::isfinite(weight)) {
        log::Warning("SkinnedMeshRenderer on \"" + gameObject().name() +
                     "\": NaN or infinite blend-shape weight; refused");
        return;
    }
    // Makes room for shapes the mesh gained after it was set; ValidShape has already ensured that
    // mesh_ is not null.
    if (weights_.size() < mesh_->blendShapeCount()) weights_.resize(mesh_->blendShapeCount());
    weights_[shape] = weight;
    ++weightsVersion_;
}

// Looked up afresh on each call, so enabling, disabling or removing the cloth takes effect at the
// next bake without any notice to this renderer.
Cloth* SkinnedMeshRenderer::ActiveCloth() const {
    Cloth* cloth = gameObject().GetComponent<Cloth>();
    return cloth && cloth->isActiveAndEnabled() ? cloth : nullptr;
}

// An active cloth counts as a deformation even with all weights at 0, because its vertices replace
// the mesh's.
bool SkinnedMeshRenderer::Deformed() const {
    if (ActiveCloth()) return true;
    const size_t shapes = mesh_ ? mesh_->blendShapeCount() : 0;
    for (size_t i = 0; i < weights_.size() && i < shapes; ++i) {
        if (weights_[i] != 0.0f) return true;
    }
    return false;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) {
    if (!mesh_) {
        out.Clear();
        return;
    }
    out = *mesh_;
    Reshape(out);
}

// Needs a non-null mesh_, which both callers check first. Shapes are added on top of the cloth's
// positions when there is a cloth.
void SkinnedMeshRenderer::Reshape(Mesh& out) {
    Cloth* cloth = ActiveCloth();
    const std::vector<glm::vec3>& from = cloth ? cloth->vertices() : mesh_->vertices();
    const auto& shapes = mesh_->blendShapes();
    bool shaped = false;
    for (size_t i = 0; i < shapes.size() && i < weights_.size(); ++i)
        shaped = shaped || weights_[i] != 0.0f;
    if (cloth && !shaped) {
        // The cloth's positions as they are, and the one normal pass of the frame from them.
        out.SetVertices(from);
        out.RecalculateNormals();
        return;
    }
    // Works on copies, because `from` refers to the cloth's or the shared mesh's own array, which
    // must not change.
    positions_ = from;
    normals_ = mesh_->normals();
    for (size_t i = 0; i < shapes.size() && i < weights_.size(); ++i) {
        if (weights_[i] != 0.0f) AddShape(shapes[i], weights_[i], positions_, normals_);
    }
    out.SetVertices(positions_);
    // The mesh's stored normals do not fit cloth positions, so they are computed again from the
    // result. With shapes alone, the summed deltas leave normals that are no longer unit length,
    // hence the normalising.
    if (cloth) {
        out.RecalculateNormals();
    } else if (!normals_.empty()) {
        for (glm::vec3& n : normals_) n = SafeNormalize(n);
        out.SetNormals(normals_);
    }
}

const Mesh* SkinnedMeshRenderer::bakedMesh() {
    if (!mesh_) return nullptr;
    if (!Deformed()) return mesh_.get();
    const Cloth* cloth = ActiveCloth();
    // Cloth counts as 0 when inactive, so the key also reflects the cloth being switched on or
    // off.
    const uint64_t key[3] = {mesh_->version(), weightsVersion_, cloth ? cloth->version() : 0};
    if (bakedFrom_ != mesh_.get() || key[0] != bakedKey_[0] || key[1] != bakedKey_[1] ||
        key[2] != bakedKey_[2]) {
        // Only the positions and normals change from frame to frame: the rest of the shared mesh
        // is copied again only when it changed.
        if (bakedFrom_ != mesh_.get() || bakedAttributes_ != mesh_->attributesVersion() ||
            baked_.vertexCount() != mesh_->vertexCount()) {
            baked_ = *mesh_;
            bakedAttributes_ = mesh_->attributesVersion();
        }
        Reshape(baked_);
        bakedFrom_ = mesh_.get();
        std::copy(std::begin(key), std::end(key), std::begin(bakedKey_));
    }
    return &baked_;
}

}  // namespace engine

/*
 * Simulates a cloth over a mesh, holding each particle as an offset from its rest position in the
 * object's space. LateUpdate calls Step, whose order matters: Sync fits the state to the current
 * mesh, FollowObject carries the offsets into the object's new frame, Reset puts the particles
 * back on the mesh if asked, and WakeBlocks picks the blocks to visit before the solving and
 * writing. Vertices are grouped in blocks of kBlock so that cloth at rest can stay asleep. The
 * accessors call Sync too, so what they return fits the mesh of the moment.
 */
#include "engine/render/cloth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {

using cloth::Float4;
using cloth::Linear;

std::shared_ptr<const Mesh> Cloth::TargetMesh() const {
    // A skinned renderer decides even when it has no mesh; the filter is not asked then.
    if (auto* skinned = gameObject().GetComponent<SkinnedMeshRenderer>()) {
        return skinned->sharedMesh();
    }
    if (auto* filter = gameObject().GetComponent<MeshFilter>()) return filter->sharedMesh();
    return nullptr;
}

const Mesh* Cloth::Sync() {
    const std::shared_ptr<const Mesh> target = TargetMesh();
    const Mesh* mesh = target.get();
    if (!mesh) {
        mesh_.reset();
        vertices_.clear();
        return nullptr;
    }
    // mesh_ is locked for the comparison, so a mesh that has since been destroyed gives null and
    // can't be mistaken for a new one at the same address.
    if (mesh_.lock() != target || mesh->topologyVersion() != topologyVersion_ ||
        mesh->vertexCount() != rest_.size()) {
        mesh_ = target;
        Rebuild(*mesh);
    }
    // While the cloth is not simulating, its vertices are simply the mesh's, copied again only
    // when the mesh's version changes.
    if (!isActiveAndEnabled() && mirroredVersion_ != mesh->version()) {
        vertices_ = mesh->vertices();
        mirroredVersion_ = mesh->version();
        version_ = NextDataVersion();
    }
    return mesh;
}

void Cloth::Rebuild(const Mesh& mesh) {
    const size_t count = mesh.vertexCount();
    // Rounded up, so leftover vertices get a last, shorter block.
    const size_t blocks = (count + kBlock - 1) / kBlock;
    topologyVersion_ = mesh.topologyVersion();
    // Coefficients outlast a rebuild if the vertex count is the same; otherwise they all go back
    // to the defaults.
    if (coefficients_.size() != count) coefficients_.assign(count, ClothSkinningCoefficient{});
    rest_.resize(count);
    for (size_t i = 0; i < count; ++i) rest_[i] = cloth::Load(mesh.vertices()[i]);
    offset_.assign(count, Float4{});
    previous_.assign(count, Float4{});
    blockStirred_.assign(blocks, 1);
    blockVisited_.assign(blocks, 0);
    blockChanged_.assign(blocks, 0);
    blockOffMesh_.assign(blocks, 0);
    blockBeyond_.assign(blocks, 0);
    cellSize_ = 0.0f;
    visited_.reserve(blocks);
    // Taken again at the next step.
    toWorld_ = glm::mat4(0.0f);
    BuildEdges(mesh);
    RefreshPins();
    vertices_ = mesh.vertices();
    mirroredVersion_ = mesh.version();
    needsReset_ = true;
    version_ = NextDataVersion();
}

void Cloth::RefreshPins() {
    pinned_.resize(coefficients_.size());
    hasBackstop_ = false;
    for (size_t i = 0; i < coefficients_.size(); ++i) {
        const ClothSkinningCoefficient& c = coefficients_[i];
        pinned_[i] = c.maxDistance == 0.0f;
        // One vertex that may move, with a finite limit and a finite sphere distance, is enough to
        // set this.
        hasBackstop_ = hasBackstop_ || (c.maxDistance > 0.0f && std::isfinite(c.maxDistance) &&
                                        std::isfinite(c.collisionSphereDistance));
    }
    SplitEdgesByPins();
    // The smoothing's limits come from the coefficients: built again at the next step.
    cellSize_ = 0.0f;
    WakeAll();
}

bool Cloth::SetCoefficients(std::span<const ClothSkinningCoefficient> coefficients) {
    // Synced first, because a rebuild may replace the coefficients and the count has to match the
    // current mesh.
    const Mesh* mesh = Sync();
    const std::string who = "Cloth on \"" + gameObject().name() + "\": ";
    if (!mesh || coefficients.size() != mesh->vertexCount()) {
        log::Error(who + std::to_string(coefficients.size()) + " coefficients for " +
                   std::to_string(mesh ? mesh->vertexCount() : 0) + " vertices; refused");
        return false;
    }
    // All are checked before any is stored, so a refusal leaves the old set whole. Infinity
    // passes; NaN needs its own test because it fails every comparison.
    for (const ClothSkinningCoefficient& c : coefficients) {
        if (std::isnan(c.maxDistance) || c.maxDistance < 0.0f ||
            std::isnan(c.collisionSphereDistance)) {
            log::Error(who +
                       "a maximum distance is negative or NaN, or a collision-sphere "
                       "distance is NaN; refused");
            return false;
        }
    }
    coefficients_.assign(coefficients.begin(), coefficients.end());
    RefreshPins();
    return true;
}

const std::vector<ClothSkinningCoefficient>& Cloth::coefficients() {
    Sync();
    return coefficients_;
}

const std::vector<glm::vec3>& Cloth::vertices() {
    Sync();
    return vertices_;
}

void Cloth::FollowObject() {
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    // An object that hasn't moved returns here, so its blocks may stay asleep.
    if (toWorld == toWorld_) return;
    // The zero matrix means no earlier frame is known, and with a reset due the offsets are about
    // to be overwritten anyway.
    if (!needsReset_ && toWorld_ != glm::mat4(0.0f)) {
        // The particles keep their place in the world while the object moves under them, so the
        // cloth swings behind it: each offset is carried from the old frame into the new one.
        const glm::mat4 carry = glm::inverse(toWorld) * toWorld_;
        const Linear turn = Linear::Of(carry);
        const Float4 shift = cloth::Load(glm::vec3(carry[3]));
        for (size_t i = 0; i < rest_.size(); ++i) {
            // A particle at rest + offset goes to turn * (rest + offset) + shift, and taking rest
            // away leaves turn * offset + moved. If the object moves 1 along x without turning, an
            // offset of 0 becomes -1.
            const Float4 moved = turn * rest_[i] + shift - rest_[i];
            offset_[i] = turn * offset_[i] + moved;
            previous_[i] = turn * previous_[i] + moved;
        }
    }
    toWorld_ = toWorld;
    // The mean scale is the cube root of the volume factor: scales of 1, 1 and 8 give 2. The
    // absolute value covers mirrored objects.
    scale_ = std::cbrt(std::fabs(glm::determinant(glm::mat3(toWorld))));
    WakeAll();
}

void Cloth::Reset(const Mesh& mesh) {
    const auto& local = mesh.vertices();
    for (size_t i = 0; i < rest_.size(); ++i) {
        offset_[i] = cloth::Load(local[i]) - rest_[i];
        // With both positions equal the particle starts without any motion.
        previous_[i] = offset_[i];
    }
    needsReset_ = false;
    WakeAll();
}

void Cloth::WakeAll() {
    std::fill(blockStirred_.begin(), blockStirred_.end(), uint8_t{1});
}

void Cloth::WakeBlocks(const Mesh& mesh) {
    const glm::vec3* local = mesh.vertices().data();
    const size_t count = rest_.size();
    // Brings the threshold into the object's units: at scale 2 it is halved.
    const float settled = kSettled / scale_;
    const bool smoothing = smoothingCellSize > 0.0f;
    std::fill(blockVisited_.begin(), blockVisited_.end(), uint8_t{0});
    for (size_t block = 0; block < blockStirred_.size(); ++block) {
        // Against the vertices last written, which for an asleep block are the mesh as it was
        // when the block fell asleep; as floats and counts, so that the comparison runs several
        // lanes at a time.
        const float* now = &local[block * kBlock].x;
        const float* then = &vertices_[block * kBlock].x;
        const size_t floats = 3 * (std::min<size_t>(count, (block + 1) * kBlock) - block * kBlock);
        int changed = 0, moved = 0;
        for (size_t k = 0; k < floats; ++k) {
            // changed notes any difference at all, moved only one large enough to wake the block.
            changed |= now[k] != then[k];
            moved |= std::fabs(now[k] - then[k]) > settled;
        }
        blockChanged_[block] = static_cast<uint8_t>(changed);
        if (!blockStirred_[block] && !moved && !(smoothing && blockOffMesh_[block])) continue;
        blockVisited_[block] = 1;
        // Linked blocks are visited as well, even if asleep themselves. Block b's links lie from
        // linkStart_[b] up to linkStart_[b + 1], so linkStart_ needs one entry more than there are
        // blocks.
        for (uint32_t k = linkStart_[block]; k < linkStart_[block + 1]; ++k) {
            blockVisited_[links_[k]] = 1;
        }
    }
    // Collected from the flags, so each block is listed once and in ascending order however many
    // links led to it.
    visited_.clear();
    for (size_t block = 0; block < blockVisited_.size(); ++block) {
        if (blockVisited_[block]) visited_.push_back(static_cast<uint32_t>(block));
    }
}

void Cloth::Step(float dt) {
    const Mesh* mesh = Sync();
    if (!mesh || !isActiveAndEnabled()) return;
    FollowObject();
    if (needsReset_) Reset(*mesh);
    if (smoothingCellSize > 0.0f) SmoothTarget(*mesh);
    WakeBlocks(*mesh);
    Integrate(*mesh, dt);
    // With no time passing the edges are left alone, but the limits and the write below still run,
    // so the vertices follow the mesh.
    if (dt > 0.0f) {
        for (int k = 0; k < solverIterations; ++k) SolveEdges();
    }
    ApplyLimitsAndWrite(*mesh);
}

void Cloth::OnEnable() {
    // The particles were not stepped while disabled, so the next step starts them from the mesh
    // again.
    needsReset_ = true;
}

void Cloth::LateUpdate() {
    Step(world().time().deltaTime);
}

}  // namespace engine

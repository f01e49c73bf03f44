// The cloth's passes over its particles, block by block: their motion toward and around where
// the mesh puts them, and the limits that keep them near that place. All in the object's local
// space, where the mesh's vertex less the rest position is where each particle belongs.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/mat3x3.hpp>

#include "engine/render/cloth.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using cloth::Float4;

const glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

// One particle's limits, in local units: r its maximum distance; with the back-stop, n its
// normal (unit length) and behind how far the sphere's surface lies behind the vertex.
template <bool kBackstop>
Float4 Limit(Float4 away, float r, Float4 n, float behind) {
    if constexpr (kBackstop) {
        // From the sphere's centre, which lies r + behind behind the vertex. A particle inside
        // is pushed out along the normal only: a push toward the side would let gravity roll it
        // off a curved surface.
        const Float4 fromCentre = away + n * (r + behind);
        const float along = cloth::Dot(fromCentre, n);
        const float needed = r * r - (cloth::Dot(fromCentre, fromCentre) - along * along);
        if (needed > 0.0f) {
            const float front = std::sqrt(needed);
            if (along < front) away += n * (front - along);
        }
    }
    // Last, so the maximum distance holds whatever the other constraints did.
    const float squared = cloth::Dot(away, away);
    if (squared > r * r) away *= r / std::sqrt(squared);
    return away;
}

}  // namespace

void Cloth::Integrate(const Mesh& mesh, float dt) {
    if (!(dt > 0.0f)) return;
    const glm::vec3* local = mesh.vertices().data();
    const Float4* rest = rest_.data();
    const uint8_t* pinned = pinned_.data();
    Float4* offset = offset_.data();
    Float4* previous = previous_.data();
    const size_t count = rest_.size();
    const float keep = std::pow(1.0f - std::clamp(damping, 0.0f, 1.0f), dt);
    // The world's acceleration in local axes and units.
    const glm::vec3 acceleration = (useGravity ? kGravity : glm::vec3(0.0f)) + externalAcceleration;
    const Float4 push = cloth::Load(glm::inverse(glm::mat3(toWorld_)) * acceleration * (dt * dt));
    // More than all the way in one step would overshoot.
    const float spring = std::min(std::max(meshSpring, 0.0f) * dt * dt, 1.0f);
    const bool smoothing = smoothingCellSize > 0.0f;
    const bool correcting = smoothing && correcting_;
    for (const uint32_t block : visited_) {
        const size_t begin = block * size_t{kBlock};
        const size_t end = std::min<size_t>(count, begin + kBlock);
        // Where the smoothing moved nothing, each particle goes where the mesh puts it.
        const Float4* follow = smoothing && blockOffMesh_[block] ? follow_.data() : nullptr;
        for (size_t i = begin; i < end; ++i) {
            const Float4 target =
                (i + 1 < count ? cloth::LoadFollowed(local + i) : cloth::Load(local[i])) - rest[i];
            const Float4 o = offset[i];
            if (pinned[i]) {
                offset[i] = target;
                previous[i] = target;
            } else {
                Float4 place = follow ? follow[i] : target;
                if (correcting) {
                    Float4 correction = ReadCells(i);
                    correction[3] = 0.0f;
                    place -= correction;
                }
                offset[i] = o + (o - previous[i]) * keep + push + (place - o) * spring;
                previous[i] = o;
            }
        }
    }
}

template <bool kBackstop>
void Cloth::LimitBlock(const Mesh& mesh, size_t begin, size_t end) {
    const glm::vec3* local = mesh.vertices().data();
    const glm::vec3* normals = mesh.normals().data();
    const ClothSkinningCoefficient* c = coefficients_.data();
    const Float4* rest = rest_.data();
    Float4* offset = offset_.data();
    Float4* previous = previous_.data();
    glm::vec3* out = vertices_.data();
    // Distances are given in world units.
    const float toLocal = 1.0f / scale_;
    Float4 stirred{};
    for (size_t i = begin; i < end; ++i) {
        const bool last = i + 1 == rest_.size();
        if (pinned_[i]) {
            out[i] = local[i];
            continue;
        }
        const Float4 target =
            (last ? cloth::Load(local[i]) : cloth::LoadFollowed(local + i)) - rest[i];
        const float r = c[i].maxDistance * toLocal;
        Float4 n{};
        float behind = 0.0f;
        if constexpr (kBackstop) {
            behind = c[i].collisionSphereDistance * toLocal;
            n = cloth::Load(normals[i]);
            const float length = std::sqrt(cloth::Dot(n, n));
            if (!std::isfinite(behind) || !std::isfinite(r) || !(length > 0.0f)) {
                offset[i] = target + Limit<false>(offset[i] - target, r, n, behind);
            } else {
                offset[i] = target + Limit<true>(offset[i] - target, r, n / length, behind);
            }
        } else {
            offset[i] = target + Limit<false>(offset[i] - target, r, n, behind);
        }
        const Float4 away = offset[i] - target, motion = offset[i] - previous[i];
        stirred = cloth::Max(stirred, cloth::Max(away * away, motion * motion));
        // The next vertex's x, overwritten here, is written after this one in the same pass,
        // unless it starts a block of its own.
        const Float4 placed = rest[i] + offset[i];
        if (i + 1 < end) {
            cloth::StoreFollowed(out + i, placed);
        } else {
            out[i] = cloth::Store(placed);
        }
    }
    const float settled = kSettled * toLocal;
    const size_t block = begin / kBlock;
    blockStirred_[block] = std::max({stirred[0], stirred[1], stirred[2]}) > settled * settled;
    if (blockStirred_[block]) return;
    // Settled: put every particle exactly on the mesh, so that the block can sleep.
    for (size_t i = begin; i < end; ++i) {
        offset[i] = cloth::Load(local[i]) - rest[i];
        previous[i] = offset[i];
    }
}

void Cloth::ApplyLimitsAndWrite(const Mesh& mesh) {
    const glm::vec3* local = mesh.vertices().data();
    const bool backstop = hasBackstop_ && mesh.normals().size() == rest_.size();
    const size_t count = rest_.size();
    glm::vec3* out = vertices_.data();
    for (size_t block = 0; block < blockVisited_.size(); ++block) {
        const size_t begin = block * kBlock, end = std::min<size_t>(count, begin + kBlock);
        if (blockVisited_[block]) {
            if (backstop) {
                LimitBlock<true>(mesh, begin, end);
            } else {
                LimitBlock<false>(mesh, begin, end);
            }
        } else if (blockChanged_[block]) {
            // Asleep: the particles are on the mesh.
            std::memcpy(out + begin, local + begin, (end - begin) * sizeof(glm::vec3));
        }
    }
    mirroredVersion_ = 0;
    version_ = NextDataVersion();
}

}  // namespace engine

#include "engine/render/cloth.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

const glm::vec3 kGravity{0.0f, -9.81f, 0.0f};

}  // namespace

std::shared_ptr<const Mesh> Cloth::TargetMesh() const {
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
    if (mesh_.lock() != target || mesh->topologyVersion() != topologyVersion_ ||
        mesh->vertexCount() != position_.size()) {
        mesh_ = target;
        Rebuild(*mesh);
    }
    if (!isActiveAndEnabled() && mirroredVersion_ != mesh->version()) {
        vertices_ = mesh->vertices();
        mirroredVersion_ = mesh->version();
        version_ = NextDataVersion();
    }
    return mesh;
}

void Cloth::Rebuild(const Mesh& mesh) {
    const size_t count = mesh.vertexCount();
    topologyVersion_ = mesh.topologyVersion();
    if (coefficients_.size() != count) coefficients_.assign(count, ClothSkinningCoefficient{});
    position_.resize(count);
    previous_.resize(count);
    target_.resize(count);
    targetNormal_.resize(count);
    inverseMass_.resize(count);
    RefreshMasses();
    BuildEdges(mesh);
    vertices_ = mesh.vertices();
    mirroredVersion_ = mesh.version();
    needsReset_ = true;
    version_ = NextDataVersion();
}

void Cloth::BuildEdges(const Mesh& mesh) {
    // Each undirected edge once, sorted, so neighbouring edges touch neighbouring particles.
    std::vector<uint64_t> keys;
    const auto& indices = mesh.triangles();
    keys.reserve(indices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = indices[t + k];
            const uint32_t b = indices[t + (k + 1) % 3];
            if (a == b) continue;
            keys.push_back(uint64_t{std::min(a, b)} << 32 | std::max(a, b));
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    // Edges are then grouped so that no two edges of a group share a particle. Solved in sorted
    // order, each edge would wait for the one before it to write the particle they share; within
    // a group the processor works on several at once, which makes the solve several times faster.
    constexpr int kGroups = 32;
    std::vector<uint32_t> used(mesh.vertexCount(), 0);
    std::vector<uint8_t> group(keys.size());
    std::array<size_t, kGroups + 1> start{};
    for (size_t e = 0; e < keys.size(); ++e) {
        const uint32_t a = static_cast<uint32_t>(keys[e] >> 32);
        const uint32_t b = static_cast<uint32_t>(keys[e]);
        const uint32_t free = ~(used[a] | used[b]);
        // More than 31 edges at one vertex: the rest share the last group, which still solves
        // correctly, only without the overlap.
        const int g = free ? std::min(std::countr_zero(free), kGroups - 1) : kGroups - 1;
        group[e] = static_cast<uint8_t>(g);
        used[a] |= 1u << g;
        used[b] |= 1u << g;
        ++start[g + 1];
    }
    for (int g = 0; g < kGroups; ++g) start[g + 1] += start[g];
    edges_.resize(keys.size());
    for (size_t e = 0; e < keys.size(); ++e) {
        edges_[start[group[e]]++] = {static_cast<uint32_t>(keys[e] >> 32),
                                     static_cast<uint32_t>(keys[e])};
    }
    restLengthSquared_.resize(edges_.size());
}

void Cloth::RefreshMasses() {
    hasBackstop_ = false;
    for (size_t i = 0; i < coefficients_.size(); ++i) {
        const ClothSkinningCoefficient& c = coefficients_[i];
        inverseMass_[i] = c.maxDistance > 0.0f ? 1.0f : 0.0f;
        hasBackstop_ = hasBackstop_ || (c.maxDistance > 0.0f && std::isfinite(c.maxDistance) &&
                                        std::isfinite(c.collisionSphereDistance));
    }
}

bool Cloth::SetCoefficients(std::span<const ClothSkinningCoefficient> coefficients) {
    const Mesh* mesh = Sync();
    const std::string who = "Cloth on \"" + gameObject().name() + "\": ";
    if (!mesh || coefficients.size() != mesh->vertexCount()) {
        log::Error(who + std::to_string(coefficients.size()) + " coefficients for " +
                   std::to_string(mesh ? mesh->vertexCount() : 0) + " vertices; refused");
        return false;
    }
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
    RefreshMasses();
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

void Cloth::ReadTargets(const Mesh& mesh) {
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    const auto& local = mesh.vertices();
    for (size_t i = 0; i < local.size(); ++i)
        target_[i] = glm::vec3(toWorld * glm::vec4(local[i], 1.0f));
    if (!hasBackstop_) return;
    const auto& normals = mesh.normals();
    if (normals.size() != local.size()) {
        std::fill(targetNormal_.begin(), targetNormal_.end(), glm::vec3(0.0f));
        return;
    }
    // Normals go through the inverse transpose, so they stay upright under non-uniform scale.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    for (size_t i = 0; i < normals.size(); ++i) {
        const glm::vec3 n = normalToWorld * normals[i];
        const float squared = glm::dot(n, n);
        targetNormal_[i] = squared > 0.0f ? n / std::sqrt(squared) : glm::vec3(0.0f);
    }
}

void Cloth::Integrate(float dt) {
    const float keep = std::pow(1.0f - std::clamp(damping, 0.0f, 1.0f), dt);
    const glm::vec3 push =
        ((useGravity ? kGravity : glm::vec3(0.0f)) + externalAcceleration) * (dt * dt);
    for (size_t i = 0; i < position_.size(); ++i) {
        if (inverseMass_[i] == 0.0f) {
            position_[i] = target_[i];
            previous_[i] = target_[i];
            continue;
        }
        const glm::vec3 moved = (position_[i] - previous_[i]) * keep;
        previous_[i] = position_[i];
        position_[i] += moved + push;
    }
}

void Cloth::SolveEdges() {
    glm::vec3* p = position_.data();
    const float* w = inverseMass_.data();
    const float* restSquared = restLengthSquared_.data();
    const float stiffness = std::clamp(stretchingStiffness, 0.0f, 1.0f);
    for (size_t e = 0; e < edges_.size(); ++e) {
        const uint32_t a = edges_[e].a;
        const uint32_t b = edges_[e].b;
        const float weights = w[a] + w[b];
        const glm::vec3 d = p[b] - p[a];
        const float squared = glm::dot(d, d);
        // (l^2 - r^2) / (l^2 + r^2) is (l - r) / l to first order in the stretch, without the
        // square root; iterating irons out the difference. A collapsed edge of a pinned pair
        // gives 0 / 0 and is skipped by the test on the denominator.
        const float denominator = (squared + restSquared[e]) * weights;
        if (!(denominator > 0.0f)) continue;
        const glm::vec3 correction = d * ((squared - restSquared[e]) / denominator * stiffness);
        p[a] += correction * w[a];
        p[b] -= correction * w[b];
    }
}

void Cloth::ApplyLimits() {
    for (size_t i = 0; i < position_.size(); ++i) {
        const ClothSkinningCoefficient& c = coefficients_[i];
        if (inverseMass_[i] == 0.0f) {
            position_[i] = target_[i];
            continue;
        }
        const float r = c.maxDistance;
        if (!std::isfinite(r)) continue;
        glm::vec3& p = position_[i];
        const glm::vec3& t = target_[i];
        const glm::vec3& n = targetNormal_[i];
        if (hasBackstop_ && std::isfinite(c.collisionSphereDistance) && n != glm::vec3(0.0f)) {
            const glm::vec3 centre = t - n * (r + c.collisionSphereDistance);
            glm::vec3 out = p - centre;
            // A vertex past the sphere's centre leaves by the front, the side it came from;
            // pushing it out of the back would carry it further from the surface.
            const float along = glm::dot(out, n);
            if (along < 0.0f) out -= n * (2.0f * along);
            const float squared = glm::dot(out, out);
            if (squared < r * r) {
                p = squared > 0.0f ? centre + out * (r / std::sqrt(squared)) : centre + n * r;
            }
        }
        // Last, so the maximum distance holds whatever the other constraints did.
        const glm::vec3 away = p - t;
        const float squared = glm::dot(away, away);
        if (squared > r * r) p = t + away * (r / std::sqrt(squared));
    }
}

void Cloth::WriteLocal(const Mesh& mesh) {
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    const auto& local = mesh.vertices();
    for (size_t i = 0; i < position_.size(); ++i) {
        // Pinned vertices take the mesh's own value, free of the round trip through world space.
        vertices_[i] =
            inverseMass_[i] == 0.0f ? local[i] : glm::vec3(toLocal * glm::vec4(position_[i], 1.0f));
    }
    mirroredVersion_ = 0;
    version_ = NextDataVersion();
}

void Cloth::Step(float dt) {
    const Mesh* mesh = Sync();
    if (!mesh || !isActiveAndEnabled()) return;
    ReadTargets(*mesh);
    for (size_t e = 0; e < edges_.size(); ++e) {
        const glm::vec3 d = target_[edges_[e].b] - target_[edges_[e].a];
        restLengthSquared_[e] = glm::dot(d, d);
    }
    if (needsReset_) {
        position_ = target_;
        previous_ = target_;
        needsReset_ = false;
    }
    if (dt > 0.0f) {
        Integrate(dt);
        for (int k = 0; k < solverIterations; ++k) SolveEdges();
    }
    ApplyLimits();
    WriteLocal(*mesh);
}

void Cloth::OnEnable() {
    needsReset_ = true;
}

void Cloth::LateUpdate() {
    Step(world().time().deltaTime);
}

}  // namespace engine

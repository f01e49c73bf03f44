// The integration step: every vertex that is neither held nor pinned springs back to rest.
#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "slime/mesh_deformer.h"
#include "slime/vertex_lanes.h"

namespace slime {
namespace {

// The longest step that keeps this spring and damping stable: the damping factor stays at or
// above one half and the spring's phase per step well below the explicit step's limit.
float StableStep(float springForce, float damping) {
    float step = MeshDeformer::kMaxIntegrationStep;
    if (damping > 0) step = std::min(step, 0.5f / damping);
    if (springForce > 0) step = std::min(step, 1.0f / std::sqrt(springForce));
    return step;
}

}  // namespace

void MeshDeformer::LateUpdate() {
    if (displacedVertices.empty()) return;
    const float dt = world().time().deltaTime;
    int steps = 1;
    if (dt > 0) {
        steps = static_cast<int>(std::ceil(dt / StableStep(springForce, damping)));
        steps = std::clamp(steps, 1, kMaxIntegrationSteps);
    }
    for (int k = 0; k < steps; ++k) Integrate(dt / static_cast<float>(steps));

    if (deformingMesh && deformingMesh->vertexCount() == displacedVertices.size()) {
        deformingMesh->SetVertices(displacedVertices);
    }
}

void MeshDeformer::Integrate(float dt) {
    // Even past the stable step (a kind with extreme damping), never turn damping into a push.
    const StepFactors f{.keptVelocity = std::max(1.0f - damping * dt, 0.0f),
                        .moveScale = dt / uniformScale,
                        .springPull = uniformScale * springForce * dt,
                        .waterPull = waterFactor * dt,
                        .waterShare = waterFactor2 * dt};

    const size_t n = displacedVertices.size();
    const size_t ringed = std::min(n, vertexNeighbors.size());
    if (isWater) {
        for (size_t i = 0; i < ringed; ++i) {
            if (!IsFree(i)) continue;
            for (int j : vertexNeighbors[i].neighborsIndexes) {
                if (static_cast<size_t>(j) >= n) continue;
                vertexVelocities[i] +=
                    (displacedVertices[static_cast<size_t>(j)] - displacedVertices[i]) *
                    f.waterPull;
            }
        }
    }
    if (isWater2) {
        // In place and in index order: a vertex already sees its lower neighbours' new velocity.
        for (size_t i = 0; i < ringed; ++i) {
            if (!IsFree(i)) continue;
            for (int j : vertexNeighbors[i].neighborsIndexes) {
                if (static_cast<size_t>(j) >= n || !IsFree(static_cast<size_t>(j))) continue;
                vertexVelocities[i] += vertexVelocities[static_cast<size_t>(j)] * f.waterShare;
            }
        }
    }
    const bool heightOnly = isWater && !isWater2;
    const float heightSpring = springForce * dt;
    size_t i = 0;
    if (!heightOnly) {
        // Four vertices at a time where the border flags cover them; held and pinned ones keep
        // their values through the lanes' selection.
        const size_t covered = std::min(n, isVertexBorder.size());
        glm::vec3* v = vertexVelocities.data();
        glm::vec3* d = displacedVertices.data();
        const glm::vec3* o = originalVertices.data();
        for (; i + 4 <= covered; i += 4) {
            const lanes::Ints free = lanes::Clear(isVertexBorder.data() + i) &
                                     lanes::Clear(isVertexUnderFinger.data() + i);
            if (!lanes::Any(free)) continue;
            const lanes::Four v0 = lanes::Four::Load(v + i), d0 = lanes::Four::Load(d + i);
            const lanes::Four v1 =
                (v0 - (d0 - lanes::Four::Load(o + i)) * f.springPull) * f.keptVelocity;
            const lanes::FourFlags pick = lanes::FourFlags::Spread(free);
            pick.Pick(v1, v0).Store(v + i);
            pick.Pick(d0 + v1 * f.moveScale, d0).Store(d + i);
        }
    }
    for (; i < n; ++i) {
        if (IsFree(i))
            UpdateVertex(f, vertexVelocities[i], displacedVertices[i], originalVertices[i],
                         heightOnly, heightSpring);
    }
}

void MeshDeformer::UpdateVertex(const StepFactors& f, glm::vec3& v, glm::vec3& d,
                                const glm::vec3& o, bool heightOnly, float heightSpring) const {
    // The first liquid mode alone lets the surface flow sideways and springs only the height.
    if (heightOnly) {
        v.z -= (d.z - o.z) * heightSpring;
    } else {
        v -= (d - o) * f.springPull;
    }
    v *= f.keptVelocity;
    d += v * f.moveScale;
}

}  // namespace slime

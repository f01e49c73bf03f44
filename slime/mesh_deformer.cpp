/*
 * Prepares the deformer's state for the per-frame code. Awake finds the parts on the same object,
 * Init sizes and resets the per-vertex arrays from the renderer's mesh, and SetSettings copies in
 * a kind's tuning. Init has to run once the mesh is on the renderer, and again when that mesh
 * changes, because the arrays are indexed by vertex. SetTouchable and CalculateDistanceForWave
 * then work on those same arrays.
 */
#include "slime/mesh_deformer.h"

#include <algorithm>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/rounding.h"
#include "engine/render/cloth.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "slime/additional_settings.h"
#include "slime/grid.h"
#include "slime/piano.h"
#include "slime/slime_setting.h"

namespace slime {

MeshDeformer* MeshDeformer::Instance() {
    return engine::Instance<MeshDeformer>::Get();
}

void MeshDeformer::Awake() {
    // Read only here, so claimsInstance must be set before Awake runs; changing it later has no
    // effect.
    if (claimsInstance) engine::Instance<MeshDeformer>::Set(this);
    smr = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    cloth = gameObject().GetComponent<engine::Cloth>();
    grid = gameObject().GetComponent<Grid>();
}

void MeshDeformer::Init() {
    const engine::Mesh* mesh = smr ? smr->sharedMesh().get() : nullptr;
    if (!mesh) {
        engine::log::Warning("MeshDeformer on \"" + gameObject().name() +
                             "\": the renderer has no mesh to deform");
        // With no mesh the vertex arrays sized below all end up empty, so loops over them simply
        // do not run.
        deformingMesh.reset();
        originalVertices.clear();
    } else {
        deformingMesh = smr->sharedMesh();
        // A copy, so the rest shape does not change when displaced vertices are written to the
        // mesh.
        originalVertices = mesh->vertices();
    }
    const size_t n = originalVertices.size();
    displacedVertices = originalVertices;
    vertexVelocities.assign(n, glm::vec3(0.0f));

    local_originalVertices = originalVertices;
    if (tr) {
        // Rest positions in the space of tr, worked out once: if tr later moves relative to this
        // object, they stay as they were until the next Init. Without tr they remain in mesh
        // space.
        const glm::mat4 toTr =
            tr->transform().worldToLocalMatrix() * transform().localToWorldMatrix();
        for (glm::vec3& v : local_originalVertices) v = glm::vec3(toTr * glm::vec4(v, 1.0f));
    }

    fingerDelta.assign(n, glm::vec3(0.0f));
    hasFingerDelta.assign(n, 0);
    isVertexUnderFinger.assign(n, 0);
    heldVertices_ = 0;
    fingerId.assign(n, -1);
    candidates_.assign(n, 0);
    // Init does not fill or resize the border list. With 90 flags for 100 vertices, IsBorder
    // answers false for 90 to 99.
    if (isVertexBorder.size() != n) {
        engine::log::Warning("MeshDeformer: " + std::to_string(isVertexBorder.size()) +
                             " border flags for " + std::to_string(n) +
                             " vertices; the missing ones count as free");
    }
}

void MeshDeformer::SetSettings(const SlimeSetting& s) {
    springForce = s.springForce;
    sqrMagn_stopFollowToFingerLength = s.followFinger;
    isActiveMove = s.isActiveTouchMove;
    damping = s.damping;
    // The first liquid mode is never taken from a kind: only code that sets it on purpose runs it.
    isWater = false;
    // Zero means the kind gives no factor, and the previous one stays: after a kind with 0.4, a
    // kind with 0 still leaves 0.4.
    if (s.waterFactor != 0) waterFactor = s.waterFactor;
    isWater2 = s.isWater2;
    if (s.waterFactor2 != 0) waterFactor2 = s.waterFactor2;
    is3d = s.is3d;
    adds = s.additionalSettings;

    Piano* piano = Piano::Instance();
    if (!piano) return;
    if (adds && adds->IsPiano) {
        piano->SetEnabled(true);
        // The keys are narrow; a finger of the usual width would press two at once.
        sqrMagn_FingerRadius = 0.3f;
    } else {
        // Any other kind, with effects of its own or none: the piano's key table belongs to the
        // piano's mesh and must not read another.
        piano->SetEnabled(false);
    }
}

void MeshDeformer::SetTouchable(bool touchable) {
    touchable_ = touchable;
    if (touchable) return;
    for (size_t i = 0; i < fingerId.size(); ++i) {
        // Both are tested because an offset can outlive its owner: FixFingerId clears the id but
        // keeps the offset.
        if (fingerId[i] != -1 || hasFingerDelta[i]) Release(i);
    }
    // Cleared at once rather than at the next Update, so MeshTouched is already false when this
    // returns.
    std::fill(isVertexUnderFinger.begin(), isVertexUnderFinger.end(), uint8_t{0});
    heldVertices_ = 0;
}

void MeshDeformer::CalculateDistanceForWave() {
    if (!adds) return;
    if (!adds->wavePoint) {
        engine::log::Warning("AdditionalSettings on \"" + adds->gameObject().name() +
                             "\" has no wave point; the wave stays still");
        return;
    }
    // Distances are taken in world space from the surface as it is displaced now. They are a
    // snapshot, so moving the wave point or the slime calls for another measurement.
    const glm::vec3 wavePoint = adds->wavePoint->transform().position();
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    adds->distanceToWavePoint.resize(displacedVertices.size());
    for (size_t i = 0; i < displacedVertices.size(); ++i) {
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(displacedVertices[i], 1.0f));
        // Rounding to tenths groups vertices into bands that move together: 1.23 and 1.18 both
        // become 1.2.
        adds->distanceToWavePoint[i] =
            engine::RoundHalfEvenTo1Decimal(glm::distance(world, wavePoint));
    }
}

}  // namespace slime

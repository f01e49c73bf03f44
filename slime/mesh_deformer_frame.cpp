// The per-frame step: what happens to vertices whose finger lifted, and the kind's effects.
#include <algorithm>
#include <cstring>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/random_streams.h"
#include "engine/math/rounding.h"
#include "slime/additional_settings.h"
#include "slime/mesh_deformer.h"
#include "slime/vertex_lanes.h"

namespace slime {
namespace {

bool Contains(std::span<const int> ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void MeshDeformer::Update() {
    touchIds_.clear();
    for (const engine::Touch& touch : world().input().touches())
        touchIds_.push_back(touch.fingerId);

    // Has to come before the hold flags are cleared, since it finds lifted fingers by last frame's
    // flags.
    if (adds && adds->isFingerUpForce) FingerUpUpdate(touchIds_);
    FixFingerId(touchIds_);
    // Cleared even when the kind has no effects. From here until the touch input runs no vertex
    // counts as held, so IsFree in the effects below turns away only border vertices.
    std::fill(isVertexUnderFinger.begin(), isVertexUnderFinger.end(), uint8_t{0});
    heldVertices_ = 0;
    if (!adds) return;

    const float dt = world().time().deltaTime;
    if (adds->isClickWave) {
        // A wave started by FixFingerId above loses this frame's time at once: a duration of 1
        // with a frame of 0.02 leaves 0.98.
        adds->timerDuration -= dt;
        if (adds->timerDuration <= 0) adds->isWave = false;
    }
    if (adds->isWave) WaveUpdate();
    if (adds->isWorms) {
        worms_Timer -= dt;
        if (worms_Timer <= 0) {
            WormsUpdate();
            // Set to the full interval, not added to, so a slow frame gives one burst and no
            // backlog. With an interval of 0.5 and frames of 0.2 the timer goes 0.3, 0.1, -0.1 and
            // fires on the third frame. The bubble timer works the same way.
            worms_Timer = adds->wormsTime;
        }
    }
    if (adds->isBubbles) {
        bubbles_Timer -= dt;
        if (bubbles_Timer <= 0) {
            BubblesUpdate();
            bubbles_Timer = adds->bubblesTime;
        }
    }
}

void MeshDeformer::FingerUpUpdate(std::span<const int> touchIds) {
    for (size_t i = 0; i < isVertexUnderFinger.size(); ++i) {
        // True for one update per lift: the flag is still set from the last frame the finger was
        // down, and Update clears it right after. The push is therefore given once, not on each
        // frame after the lift.
        if (isVertexUnderFinger[i] && fingerId[i] != -1 && !Contains(touchIds, fingerId[i])) {
            vertexVelocities[i].z -= adds->fingerUpForce;
        }
    }
}

void MeshDeformer::FixFingerId(std::span<const int> touchIds) {
    const auto visit = [&](size_t i) {
        // A vertex held last frame is passed over even if its finger is gone, so its id is freed
        // one update after the lift, when the flag is no longer set.
        if (isVertexUnderFinger[i] || fingerId[i] == -1 || Contains(touchIds, fingerId[i])) return;
        // The offset stays: touching this vertex again picks up where the finger left it.
        fingerId[i] = -1;
        // The first vertex freed, in index order, starts the wave. The others freed in the same
        // pass find isWave set, so they neither move the wave point nor measure again; nor does a
        // finger lifted while a wave runs.
        if (adds && adds->isClickWave && !adds->isWave) {
            adds->isWave = true;
            adds->timerDuration = adds->timeDurationWave;
            if (adds->wavePoint) {
                // The point must move before the distances are measured, or the wave would spread
                // from its old place.
                adds->wavePoint->transform().SetPosition(
                    transform().TransformPoint(displacedVertices[i]));
            }
            CalculateDistanceForWave();
        }
    };
    // Nearly every vertex is free or was held: sixteen of them are passed over at once.
    const size_t n = fingerId.size();
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        lanes::Ints look{};
        for (size_t k = 0; k < 16; k += 4) {
            lanes::Ints owner;
            std::memcpy(&owner, fingerId.data() + i + k, sizeof(owner));
            // Marks vertices that have an owner but are not held, the only ones visit could free.
            // Whether the owner still touches is left to visit, so a marked block may turn out to
            // need nothing.
            look |= (owner != -1) & lanes::Clear(isVertexUnderFinger.data() + i + k);
        }
        if (!lanes::Any(look)) continue;
        for (size_t k = i; k < i + 16; ++k) visit(k);
    }
    // The remainder that fills no block of sixteen: with 20 vertices, 16 to 19 are visited one by
    // one.
    for (; i < n; ++i) visit(i);
}

void MeshDeformer::WaveUpdate() {
    // Time is rounded to tenths, so the phase moves in steps, not smoothly: 1.23 seconds counts as
    // 1.2.
    const float t = adds->sinParameter_Time *
                    engine::RoundHalfEvenTo1Decimal(static_cast<float>(world().time().time));
    const float offset = adds->isInverse ? 1.0f : -1.0f;
    // The distances may have been measured on an earlier mesh.
    const size_t n = std::min(adds->distanceToWavePoint.size(), displacedVertices.size());
    for (size_t i = 0; i < n; ++i) {
        if (!IsFree(i)) continue;
        // Wrapped into [0, 2) also for a negative phase, so the wave is the same sawtooth
        // around rest before and after its phase passes zero.
        const float w =
            engine::Repeat(t + adds->distanceToWavePoint[i] * adds->sinParameter_Dist, 2.0f) +
            offset;
        // Added to the current height, not set from rest. With the offset of -1, a phase of 0.5
        // gives w = -0.5 and lowers the vertex for a positive amplitude; a phase of 1.5, or -0.5
        // wrapped to 1.5, raises it by as much.
        displacedVertices[i].z += w * adds->waveAmplitude;
    }
}

void MeshDeformer::WormsUpdate() {
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    for (size_t i = 0; i < vertexVelocities.size(); ++i) {
        if (!IsFree(i)) continue;
        vertexVelocities[i] += random.OnUnitSphere() * adds->wormsForce;
    }
}

void MeshDeformer::BubblesUpdate() {
    // An empty mesh has no vertex to pick, and the index drawn below would be out of range.
    if (vertexVelocities.empty()) return;
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    const glm::vec3 v = glm::vec3(0.0f, 0.0f, 1.0f) * adds->bubblesForce;
    const int k = random.Range(0, static_cast<int>(vertexVelocities.size()));
    vertexVelocities[static_cast<size_t>(k)] += 2.0f * v;
    AddVelocityForNeighbors(k, 2.0f * v);
    // The second ring is pushed the other way, so the bump gets a dip around it. With a force of 3
    // the centre and the first ring gain 6 in z and the second ring loses 3.
    AddVelocityForNeighbors_2(k, -v);
}

namespace {

// Adds velocity to the listed neighbours of one vertex. The table is separate from the mesh data
// and may not match it in size, so a vertex without an entry is ignored and a neighbour index
// outside the mesh is skipped, as are pinned and held neighbours.
void AddToRing(const std::vector<VertexNeighbors>& ring, int vertex, glm::vec3 velocity,
               std::vector<glm::vec3>& velocities, const MeshDeformer& deformer,
               const VertexFlags& held) {
    if (vertex < 0 || static_cast<size_t>(vertex) >= ring.size()) return;
    for (int n : ring[static_cast<size_t>(vertex)].neighborsIndexes) {
        const size_t j = static_cast<size_t>(n);
        if (n < 0 || j >= velocities.size() || deformer.IsBorder(j) || held[j]) continue;
        velocities[j] += velocity;
    }
}

}  // namespace

void MeshDeformer::AddVelocityForNeighbors(int vertex, glm::vec3 velocity) {
    AddToRing(vertexNeighbors, vertex, velocity, vertexVelocities, *this, isVertexUnderFinger);
}

void MeshDeformer::AddVelocityForNeighbors_2(int vertex, glm::vec3 velocity) {
    AddToRing(vertexNeighbors_2, vertex, velocity, vertexVelocities, *this, isVertexUnderFinger);
}

}  // namespace slime

// How a finger catches, carries and lets go of the vertices near it.
#include <cstring>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "slime/mesh_deformer.h"
#include "slime/vertex_lanes.h"

namespace slime {
namespace {

// In the 3-D frame a finger reaches no further than this (squared, in the touch plane), even
// when its own radius is wider.
constexpr float kSqrReach3d = 4.0f;

}  // namespace

void MeshDeformer::AddForceToVertex(size_t i, glm::vec3 p, int finger, const glm::vec3& rest,
                                    glm::vec3& d, bool threeD, float dt) {
    const float dx = d.x - p.x, dy = d.y - p.y;
    const float s = dx * dx + dy * dy;
    int& owner = fingerId[i];
    if (owner == -1) {
        if (s >= sqrMagn_FingerRadius) return;
        owner = finger;
    } else if (owner != finger) {
        return;
    } else if (s >= sqrMagn_FingerRadius) {
        Release(i);
        return;
    }
    if (threeD && s >= kSqrReach3d) return;

    const glm::vec3 fromRest = d - rest;
    if (glm::dot(fromRest, fromRest) > sqrMagn_stopFollowToFingerLength) {
        Release(i);
        return;
    }
    if (!isVertexUnderFinger[i]) {
        isVertexUnderFinger[i] = 1;
        ++heldVertices_;
    }
    glm::vec3& delta = fingerDelta[i];
    if (!hasFingerDelta[i]) {
        // The capture: remember where the vertex sits under the finger; it moves from next frame.
        delta = glm::vec3(dx, dy, d.z);
        hasFingerDelta[i] = 1;
        return;
    }
    // The held height only ever rises toward the finger point, so a held vertex never sinks.
    if (delta.z <= p.z) delta.z += kHoldRiseSpeed * dt;
    if (isActiveMove) {
        d.x = p.x + delta.x;
        d.y = p.y + delta.y;
    }
    d.z = delta.z;
}

void MeshDeformer::Release(size_t i) {
    fingerDelta[i] = glm::vec3(0.0f);
    hasFingerDelta[i] = 0;
    fingerId[i] = -1;
}

void MeshDeformer::AddDeformingForce(glm::vec3 point, float /*force*/, int finger) {
    if (!touchable_) return;
    const size_t n = displacedVertices.size();
    const float dt = world().time().deltaTime;
    if (!is3d) {
        const glm::vec3 p = transform().InverseTransformPoint(point);
        // Nearly every vertex is another finger's, or free and out of reach. A first pass picks
        // the others out; each vertex's step touches only that vertex, so running the steps
        // afterwards, still in index order, changes nothing but the speed.
        const size_t count = PickCandidates(p, finger);
        const uint32_t* candidates = candidates_.data();
        for (size_t k = 0; k < count; ++k) {
            const size_t i = candidates[k];
            if (IsBorder(i)) continue;
            AddForceToVertex(i, p, finger, originalVertices[i], displacedVertices[i], false, dt);
        }
        return;
    }
    // The touch plane is tr's; without tr the deformer's own frame stands in for it.
    const glm::mat4 toTr =
        tr ? tr->transform().worldToLocalMatrix() * transform().localToWorldMatrix()
           : glm::mat4(1.0f);
    const glm::mat4 fromTr = glm::inverse(toTr);
    const glm::vec3 p = tr ? tr->transform().InverseTransformPoint(point)
                           : transform().InverseTransformPoint(point);
    for (size_t i = 0; i < n; ++i) {
        if (IsBorder(i)) continue;
        glm::vec3 d = glm::vec3(toTr * glm::vec4(displacedVertices[i], 1.0f));
        AddForceToVertex(i, p, finger, local_originalVertices[i], d, true, dt);
        displacedVertices[i] = glm::vec3(fromTr * glm::vec4(d, 1.0f));
    }
}

size_t MeshDeformer::PickCandidates(glm::vec3 p, int finger) {
    const size_t n = displacedVertices.size();
    const float radius = sqrMagn_FingerRadius;
    if (candidates_.size() < n) candidates_.resize(n);
    const int* owners = fingerId.data();
    const glm::vec3* positions = displacedVertices.data();
    uint32_t* candidates = candidates_.data();
    size_t count = 0;
    const auto pick = [&](size_t i, bool picked) {
        candidates[count] = static_cast<uint32_t>(i);
        count += picked;
    };
    // Four vertices a lane, sixteen a round; a round with none to pick, nearly every round,
    // costs a handful of instructions a vertex.
    const auto test = [&](size_t at) {
        const lanes::Four four = lanes::Four::Load(positions + at);
        const lanes::Floats dx = four.x() - p.x, dy = four.y() - p.y;
        lanes::Ints owner;
        std::memcpy(&owner, owners + at, sizeof(owner));
        return (owner == finger) | ((owner == -1) & (dx * dx + dy * dy < radius));
    };
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const lanes::Ints picked[4] = {test(i), test(i + 4), test(i + 8), test(i + 12)};
        if (!lanes::Any(picked[0] | picked[1] | picked[2] | picked[3])) continue;
        for (size_t k = 0; k < 16; ++k) pick(i + k, picked[k / 4][k % 4] != 0);
    }
    for (; i < n; ++i) {
        const float dx = positions[i].x - p.x, dy = positions[i].y - p.y;
        pick(i, (owners[i] == finger) | ((owners[i] == -1) & (dx * dx + dy * dy < radius)));
    }
    return count;
}

}  // namespace slime

#pragma once
// The slime's surface. Each frame, fingers catch the free vertices within their radius and carry
// them; everything not held springs back to rest with damping, and the kind's effects (a wave
// from where a finger let go, jitter, bubbles, a push when a finger lifts) add motion of their
// own. A vertex belongs to at most one finger at a time.
//
// Frame order: Update (the per-frame step) reads last frame's hold flags and clears them, before
// MeshDeformerInput sets them anew; LateUpdate (the integration step) skips what is held this
// frame and writes the mesh, before the cloth follows it.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "slime/vertex_neighbors.h"

namespace engine {
class Cloth;
class Mesh;
class Object;
class SkinnedMeshRenderer;
}  // namespace engine

namespace slime {

class AdditionalSettings;
class Grid;
struct SlimeSetting;

// One entry per vertex. Bytes rather than std::vector<bool>: the per-vertex loops read them
// sixteen thousand times a touch, and packed bits cost a shift and a mask each time.
using VertexFlags = std::vector<uint8_t>;

class MeshDeformer : public engine::Component {
public:
    // Before MeshDeformerInput, which fills the hold flags this step has just cleared.
    static constexpr int kExecutionOrder = -200;
    // A slow frame is integrated in steps no longer than this, so the spring and the damping
    // stay stable (1 - damping * dt must not go below 0) however long the frame took.
    static constexpr float kMaxIntegrationStep = 1.0f / 30.0f;
    static constexpr int kMaxIntegrationSteps = 64;
    // Height a held vertex rises per second toward the finger point.
    static constexpr float kHoldRiseSpeed = 6.0f;

    // The play slime's deformer is the one others reach through Instance; a decorative slime
    // (the selection screen's) has its own and takes only the touches that hit it.
    bool claimsInstance = true;

    static MeshDeformer* Instance();

    float springForce = 20;
    float damping = 5;
    std::shared_ptr<engine::Mesh> deformingMesh;
    std::vector<glm::vec3> originalVertices;
    std::vector<glm::vec3> local_originalVertices;
    std::vector<glm::vec3> displacedVertices;
    std::vector<glm::vec3> vertexVelocities;
    float uniformScale = 1;
    VertexFlags isVertexUnderFinger;
    // x, y: offset from the finger at capture; z: the height the vertex is held at.
    std::vector<glm::vec3> fingerDelta;
    // Whether fingerDelta holds a capture. Kept apart from the offset itself, because a vertex
    // caught exactly under the finger has a zero offset and must still follow.
    VertexFlags hasFingerDelta;
    std::vector<int> fingerId;
    VertexFlags isVertexBorder;
    float sqrMagn_FingerRadius = 2;
    float sqrMagn_stopFollowToFingerLength = 4;
    bool isActiveMove = true;
    std::vector<VertexNeighbors> vertexNeighbors;
    std::vector<VertexNeighbors> vertexNeighbors_2;
    std::vector<VertexNeighbors> vertexNeighbors_3;
    bool isWater = false;
    float waterFactor = 0;
    bool isWater2 = false;
    float waterFactor2 = 0;
    engine::Handle<engine::SkinnedMeshRenderer> smr;
    engine::Handle<engine::Cloth> cloth;
    engine::Handle<Grid> grid;
    bool is3d = false;
    engine::Handle<engine::Object> tr;
    engine::Handle<AdditionalSettings> adds;
    float worms_Timer = 0;
    float bubbles_Timer = 0;

    // Takes the renderer's shared mesh as the rest shape and resets every per-vertex array.
    void Init();
    void SetSettings(const SlimeSetting& s);
    // point: world position under a finger; force plays no part (vertices follow the finger).
    void AddDeformingForce(glm::vec3 point, float force, int fingerId);
    // Whether a finger holds a vertex this frame.
    bool MeshTouched() const { return heldVertices_ > 0; }
    // Untouchable, every finger lets go of its vertices at once (they spring back) and none
    // catches another until the deformer is touchable again.
    void SetTouchable(bool touchable);
    bool touchable() const { return touchable_; }
    void CalculateDistanceForWave();

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Whether vertex i is pinned; a vertex past the border list is not.
    bool IsBorder(size_t i) const { return i < isVertexBorder.size() && isVertexBorder[i]; }
    size_t vertexCount() const { return displacedVertices.size(); }

private:
    // The steps of the per-frame update, in order.
    void FingerUpUpdate(std::span<const int> touchIds);
    void FixFingerId(std::span<const int> touchIds);
    void WaveUpdate();
    void WormsUpdate();
    void BubblesUpdate();
    void AddVelocityForNeighbors(int vertex, glm::vec3 velocity);
    void AddVelocityForNeighbors_2(int vertex, glm::vec3 velocity);

    // The vertices a finger at p (local) may act on, into candidates_ in index order: its own
    // and the free ones within its radius. Returns how many.
    size_t PickCandidates(glm::vec3 p, int finger);
    // One finger's visit of vertex i, with the finger point and rest position in the touch
    // plane's frame.
    inline void AddForceToVertex(size_t i, glm::vec3 point, int finger, const glm::vec3& rest,
                                 glm::vec3& d, bool threeD, float dt);
    void Release(size_t i);

    void Integrate(float dt);
    // Inline: it runs for every free vertex of every integration step.
    // What one sub-step of length dt multiplies by, worked out once per sub-step.
    struct StepFactors {
        float keptVelocity;  // what damping leaves of a velocity
        float moveScale;     // velocity to displacement, in the mesh's own scale
        float springPull;    // displacement from rest to velocity
        float waterPull;     // first liquid mode: neighbours' height difference to velocity
        float waterShare;    // second liquid mode: neighbours' velocity shared
    };
    inline void UpdateVertex(const StepFactors& f, glm::vec3& v, glm::vec3& d, const glm::vec3& o,
                             bool heightOnly, float heightSpring) const;
    bool IsFree(size_t i) const { return !IsBorder(i) && !isVertexUnderFinger[i]; }

    // How many vertices a finger holds this frame, counted as they are caught, so that asking
    // whether the slime is touched costs nothing.
    size_t heldVertices_ = 0;
    bool touchable_ = true;
    // This frame's finger ids, kept to save an allocation a frame.
    std::vector<int> touchIds_;
    // The vertices a finger may act on, one slot per vertex, made in Init.
    std::vector<uint32_t> candidates_;
};

}  // namespace slime

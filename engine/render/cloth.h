#pragma once
// Secondary motion for a mesh that other code shapes every frame (the slime's deformer writes
// its SkinnedMeshRenderer's mesh). Each vertex is a particle that falls under gravity, keeps its
// momentum (less the damping), may hang on a spring to where the mesh puts it, is held to its
// neighbours by the mesh's edges, and is kept within its own maximum distance of where the mesh
// puts it (0 pins it there). A back-stop keeps it from sinking behind the surface: a sphere of
// radius maxDistance whose surface lies collisionSphereDistance behind the vertex, against the
// mesh normal, out of which the vertex is pushed along that normal.
//
// The edges keep the mesh's rest shape: the shape the mesh had when the cloth took it. An edge
// whose ends have moved apart from that shape by more than its slack pulls them back toward it,
// so a patch that the mesh drags far from its neighbours is blended into them over several edges
// instead of hanging on one stretched edge.
//
// The target is the shared mesh of the SkinnedMeshRenderer on the same object, else that of its
// MeshFilter. vertices() always has that mesh's vertex count, even right after the mesh is
// swapped, and while the cloth is disabled it equals the mesh. The simulation runs after every
// other late step, in the object's local space like the mesh, with the world's physics: gravity
// is the world's, moving the object swings the cloth, and distances are world units (under a
// non-uniform scale, in the object's mean scale).
//
// Coefficients not given (or dropped because the vertex count changed) pin every vertex, so a new
// mesh shows as it is until it is told how far each vertex may move.
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/cloth_float4.h"
#include "engine/render/data_version.h"

namespace engine {

class Mesh;

struct ClothSkinningCoefficient {
    float maxDistance = 0.0f;
    // Infinity: no back-stop.
    float collisionSphereDistance = std::numeric_limits<float>::infinity();
};

namespace cloth {

// One edge of the mesh as the solver keeps it.
struct Edge {
    uint32_t a;
    uint32_t b;
    // 1 / (rest length)^2.
    float inverseRestSquared;
};

}  // namespace cloth

class Cloth : public Component {
public:
    // Runs after every other late step, so it follows the mesh written in this frame.
    static constexpr int kExecutionOrder = 10000;

    // How far each edge goes back toward its rest shape per iteration, 0 to 1.
    float stretchingStiffness = 1.0f;
    // How far an edge's two ends may stray from their rest shape relative to each other before
    // the edge pulls them back, as a fraction of its rest length; 0 holds every edge to it.
    float edgeSlack = 0.0f;
    // Fraction of velocity lost per second, 0 to 1.
    float damping = 0.1f;
    // Pull toward where the mesh puts each free vertex, as an acceleration per unit of distance
    // (1/s^2; its square root is the sway's angular frequency). 0: only the maximum distance
    // brings a vertex back.
    float meshSpring = 0.0f;
    bool useGravity = true;
    // World units per second squared, on top of gravity.
    glm::vec3 externalAcceleration{0.0f};
    int solverIterations = 6;
    // World units. Above 0, the mesh's offsets from its rest shape are averaged over cells of
    // this size where they are torn (neighbours moved far apart), and the cloth follows the
    // smoothed offsets there: a patch the mesh moves in one piece away from the neighbours it
    // left shows as a smooth swell instead of a torn, folded step. Where the offsets are calm
    // (at rest, ripples, gentle slopes) the mesh is followed as it is. The maximum distance
    // still holds from the mesh itself; the smoothed places keep within most of it. For a
    // sheet-like mesh: the cells lie in the plane of its rest shape's two widest axes.
    float smoothingCellSize = 0.0f;

    // One per vertex of the target mesh; another length, a negative or NaN distance is refused
    // with a logged error.
    bool SetCoefficients(std::span<const ClothSkinningCoefficient> coefficients);
    const std::vector<ClothSkinningCoefficient>& coefficients();

    // Current positions in the object's local space.
    const std::vector<glm::vec3>& vertices();
    // Changes whenever the vertices may have.
    uint64_t version() const { return version_; }

    // Advances by dt seconds now; the frame calls it with the scaled frame time.
    void Step(float dt);

    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnEnable() override;
    void LateUpdate() override;

private:
    // The particles go in blocks of consecutive vertices. A block whose particles all sit on
    // the mesh, still relative to it, while the mesh there stands still, sleeps: its vertices
    // are the mesh's, and a step works only on the blocks awake and their neighbours. With
    // gravity (or anything else that holds particles off the mesh) every block stays awake.
    static constexpr uint32_t kBlock = 64;
    // A particle nearer than this (world units) to where the mesh puts it and moving less than
    // this a step counts as on the mesh and still; a mesh vertex less than this from the vertex
    // last written for it counts as standing still. Far below a pixel at any useful distance.
    static constexpr float kSettled = 1e-5f;

    std::shared_ptr<const Mesh> TargetMesh() const;
    // Brings the particle arrays in line with the target mesh and returns it; null without one.
    const Mesh* Sync();
    void Rebuild(const Mesh& mesh);
    void RefreshPins();
    // The edges of the mesh's triangles, each once, in runs that share no particle
    // (cloth_edges.cpp).
    void BuildEdges(const Mesh& mesh);
    // The edges the solver visits, in its order, and which blocks they join (cloth_edges.cpp).
    void SplitEdgesByPins();
    // Carries the particles across a move of the object, so that they keep their place in the
    // world; also takes the object's transform for this step.
    void FollowObject();
    void Reset(const Mesh& mesh);
    void WakeAll();
    // Picks the blocks this step works on: those awake and their neighbours.
    void WakeBlocks(const Mesh& mesh);
    // The per-step passes over the blocks picked (cloth_particles.cpp, cloth_edges.cpp).
    void Integrate(const Mesh& mesh, float dt);
    // Where each particle goes with the smoothing on: follow_ (cloth_smoothing.cpp).
    void SmoothTarget(const Mesh& mesh);
    void BuildCells(const Mesh& mesh, float cellSize);
    void GatherOffsets(const Mesh& mesh);
    void GatherExcess();
    void WidenTorn();
    void SpreadCells();
    // fineValue_ from cellValue_.
    void RefineCells();
    // The refined cells' value at a vertex, between the four fine cell centres around it.
    cloth::Float4 ReadCells(size_t vertex) const {
        const cloth::Float4* cells = fineValue_.data();
        const cloth::Float4 w = vertexCornerWeights_[vertex];
        const uint32_t c = vertexCorner_[vertex], nu = static_cast<uint32_t>(fineCount_[0]);
        return cells[c] * w[0] + cells[c + 1] * w[1] + cells[c + nu] * w[2] +
               cells[c + nu + 1] * w[3];
    }
    // Smooths kCount (1 to 4) vertices from `first` and fills their excess_; per lane, the
    // share of the way back to the mesh the excess is (0: within the limit).
    template <size_t kCount>
    cloth::Float4 SmoothGroup(const glm::vec3* local, size_t first, float toLocalSquared);
    // Whether every cell the block's vertices read is 0 (only how far it is smoothed, or all).
    bool BlockReadsNothing(size_t block, bool blendOnly) const;
    void SolveEdges();
    void ApplyLimitsAndWrite(const Mesh& mesh);
    template <bool kBackstop>
    void LimitBlock(const Mesh& mesh, size_t begin, size_t end);

    // The mesh last followed, held weakly so a new mesh at a freed one's address is noticed.
    std::weak_ptr<const Mesh> mesh_;
    uint64_t topologyVersion_ = 0;
    // The mesh version vertices_ mirror; 0 while they hold simulated positions.
    uint64_t mirroredVersion_ = 0;
    bool needsReset_ = true;
    bool hasBackstop_ = false;
    uint64_t version_ = NextDataVersion();

    std::vector<ClothSkinningCoefficient> coefficients_;
    // Per vertex: its maximum distance is 0.
    std::vector<uint8_t> pinned_;
    // The mesh's vertices when the cloth took it, in the object's local space.
    std::vector<cloth::Float4> rest_;
    // Each particle's offset from its rest place, now and one step ago.
    std::vector<cloth::Float4> offset_;
    std::vector<cloth::Float4> previous_;

    // Every edge of the mesh, group by group: within a group no two edges share a particle, so
    // the processor can work on several at once.
    std::vector<cloth::Edge> meshEdges_;
    std::vector<uint32_t> meshGroupStart_;
    // The edges the solver visits: each group's edges with both ends free, then every edge with
    // one end free (that end first); an edge between two pinned vertices has nothing to move.
    // Within each of those runs the edges are in the order of the block of their first end, and
    // runStart_[run * (blocks + 1) + block] is where that block's edges of the run begin.
    std::vector<cloth::Edge> edges_;
    std::vector<uint32_t> runStart_;
    size_t runs_ = 0;
    // The blocks that share an edge with each block, listed from linkStart_[block].
    std::vector<uint32_t> linkStart_;
    std::vector<uint32_t> links_;

    // Per block: some particle was off the mesh or moving at the end of the last step.
    std::vector<uint8_t> blockStirred_;
    // Per block: worked on in this step.
    std::vector<uint8_t> blockVisited_;
    // Per block: the mesh there differs from vertices_ at all, so that an asleep block's
    // vertices are copied from the mesh only when it moved.
    std::vector<uint8_t> blockChanged_;
    std::vector<uint32_t> visited_;

    // The smoothing grid (cloth_smoothing.cpp): cells of cellSize_ local units (0 until built
    // for the current size) over the rest shape's axes cellAxes_, cellCount_ cells a side. Per
    // vertex: the cell it lies in, the first of the four refined cells around it and their
    // weights, and the detail it keeps when smoothed. Per cell: one over the vertices in it (0:
    // empty), its value (an offset, and in the spare lane how far it is smoothed), a scratch
    // copy for the passes, and a count. Per block: the box of cells its vertices read through
    // the refined ones (first and last u, first and last v).
    float cellSize_ = 0.0f;
    int cellAxes_[2] = {0, 1};
    int cellCount_[2] = {0, 0};
    float meanEdge_ = 0.0f;
    std::vector<uint32_t> vertexHome_;
    std::vector<uint32_t> vertexCorner_;
    std::vector<cloth::Float4> vertexCornerWeights_;
    std::vector<float> detailLimit_;
    // Per vertex: the square of most of its maximum distance (infinite when pinned).
    std::vector<float> limitSquared_;
    std::vector<float> cellInverseCount_;
    std::vector<cloth::Float4> cellValue_;
    // The cells refined for reading (fineCount_ a side), and scratch for the refinement.
    int fineCount_[2] = {0, 0};
    std::vector<cloth::Float4> fineValue_;
    std::vector<cloth::Float4> refineFrom_;
    std::vector<cloth::Float4> refineAcross_;
    std::vector<cloth::Float4> cellScratch_;
    std::vector<float> cellCounted_;
    std::vector<std::array<uint32_t, 4>> blockCells_;
    // Per vertex, in the blocks the smoothing moved (blockOffMesh_): the offset from rest it
    // follows this step, and how far that lies beyond most of its maximum distance from the
    // mesh.
    std::vector<cloth::Float4> follow_;
    std::vector<cloth::Float4> excess_;
    // Per block: some vertex's excess is not zero.
    std::vector<uint8_t> blockBeyond_;
    // The cells hold the correction of this step's excess, to be taken off follow_.
    bool correcting_ = false;
    // Per block: the smoothed places there are not the mesh's, so the block must stay awake.
    std::vector<uint8_t> blockOffMesh_;

    // The object's transform at the last step, and the world units in one of its local units.
    glm::mat4 toWorld_{0.0f};
    float scale_ = 1.0f;
    std::vector<glm::vec3> vertices_;
};

}  // namespace engine

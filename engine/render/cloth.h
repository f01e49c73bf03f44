#pragma once
// Secondary motion for a mesh that other code shapes every frame (the slime's deformer writes
// its SkinnedMeshRenderer's mesh). Each vertex is a particle that falls under gravity, keeps its
// momentum (less the damping), is held to its neighbours by the mesh's edges, and is kept within
// its own maximum distance of where the mesh puts that vertex (0 pins it there). A back-stop
// keeps it from sinking behind the surface: a sphere of radius maxDistance whose surface lies
// collisionSphereDistance behind the vertex, against the mesh normal, that it may not enter.
//
// The target is the shared mesh of the SkinnedMeshRenderer on the same object, else that of its
// MeshFilter. vertices() always has that mesh's vertex count, even right after the mesh is
// swapped, and while the cloth is disabled it equals the mesh. The simulation runs in world space
// (so gravity is the world's and moving the object swings the cloth) after every other late
// step, and stores the result in the object's local space, like the mesh.
//
// Coefficients not given (or dropped because the vertex count changed) pin every vertex, so a new
// mesh shows as it is until it is told how far each vertex may move.
#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/data_version.h"

namespace engine {

class Mesh;

struct ClothSkinningCoefficient {
    float maxDistance = 0.0f;
    // Infinity: no back-stop.
    float collisionSphereDistance = std::numeric_limits<float>::infinity();
};

class Cloth : public Component {
public:
    // Runs after every other late step, so it follows the mesh written in this frame.
    static constexpr int kExecutionOrder = 10000;

    // How far each edge goes back to its length in the mesh per iteration, 0 to 1.
    float stretchingStiffness = 1.0f;
    // Fraction of velocity lost per second, 0 to 1.
    float damping = 0.1f;
    bool useGravity = true;
    // World units per second squared, on top of gravity.
    glm::vec3 externalAcceleration{0.0f};
    int solverIterations = 6;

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
    struct Edge {
        uint32_t a;
        uint32_t b;
    };

    std::shared_ptr<const Mesh> TargetMesh() const;
    // Brings the particle arrays in line with the target mesh and returns it; null without one.
    const Mesh* Sync();
    void Rebuild(const Mesh& mesh);
    void BuildEdges(const Mesh& mesh);
    void RefreshMasses();
    void ReadTargets(const Mesh& mesh);
    void Integrate(float dt);
    void SolveEdges();
    void ApplyLimits();
    void WriteLocal(const Mesh& mesh);

    // The mesh last followed, held weakly so a new mesh at a freed one's address is noticed.
    std::weak_ptr<const Mesh> mesh_;
    uint64_t topologyVersion_ = 0;
    // The mesh version vertices_ mirror; 0 while they hold simulated positions.
    uint64_t mirroredVersion_ = 0;
    bool needsReset_ = true;
    bool hasBackstop_ = false;
    uint64_t version_ = NextDataVersion();

    std::vector<ClothSkinningCoefficient> coefficients_;
    // Per particle, in world space.
    std::vector<glm::vec3> position_;
    std::vector<glm::vec3> previous_;
    std::vector<glm::vec3> target_;
    std::vector<glm::vec3> targetNormal_;
    std::vector<float> inverseMass_;  // 0 pinned, 1 free
    std::vector<Edge> edges_;
    // Each edge's length in the mesh as it is this step, squared.
    std::vector<float> restLengthSquared_;
    std::vector<glm::vec3> vertices_;
};

}  // namespace engine

// A ray cast against a 20,000-triangle mesh collider. BM_RaycastMeshCollider casts the same
// rays through Physics3D::Raycast and through a bare Bullet rayTest on the same triangles, back to
// back, and reports both per ray and their ratio (ours / Bullet's): what the engine's syncing,
// filtering and hit building cost on top of Bullet.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics3d.h"

namespace {

constexpr int kCells = 100;  // a side: 100 x 100 cells of two triangles, 20,000 in all
// Centred on the origin, the ground spans -10 to 10 in x and z, so a cell is 0.2 wide.
constexpr float kSize = 20.0f;
constexpr int kRays = 64;  // timed together, so the clock's own cost does not count

// Every three indices make one triangle; both the engine's collider and the bare Bullet shape are
// built from this one instance.
struct Terrain {
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
};

// Rolling ground, so rays meet triangles at every slope.
Terrain MakeTerrain() {
    Terrain t;
    // Inclusive bounds: 100 cells need 101 vertices a side, 10,201 in all.
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            const float x = (static_cast<float>(i) / kCells - 0.5f) * kSize;
            const float z = (static_cast<float>(j) / kCells - 0.5f) * kSize;
            t.positions.emplace_back(x, 0.5f * std::sin(x) * std::cos(0.7f * z), z);
        }
    }
    for (uint32_t j = 0; j < kCells; ++j) {
        for (uint32_t i = 0; i < kCells; ++i) {
            // Rows are kCells + 1 vertices apart: the first cell has a = 0, b = 1, c = 101, d =
            // 102. Both triangles are wound so that their normals point up, towards the rays.
            const uint32_t a = j * (kCells + 1) + i, b = a + 1, c = a + kCells + 1, d = c + 1;
            t.indices.insert(t.indices.end(), {a, c, b, b, c, d});
        }
    }
    return t;
}

struct Ray {
    glm::vec3 origin, direction;
};

std::vector<Ray> MakeRays() {
    std::vector<Ray> rays;
    uint32_t state = 12345u;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result stays below 1: at most 16777215 /
        // 16777216.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 1024; ++i) {
        // Origins lie within 9 of the middle, and at height 5 they clear the ground's highest
        // possible point, 0.5.
        const glm::vec3 origin((next() - 0.5f) * kSize * 0.9f, 5.0f,
                               (next() - 0.5f) * kSize * 0.9f);
        // A ray drifts at most 0.3 along each axis per unit of descent, so one that starts near
        // the edge can pass outside the ground and miss.
        const glm::vec3 slant((next() - 0.5f) * 0.6f, -1.0f, (next() - 0.5f) * 0.6f);
        rays.push_back({origin, glm::normalize(slant)});
    }
    return rays;
}

// The same triangles in a bare Bullet collision world.
class BulletAlone {
public:
    // The mesh array keeps pointers into vertices_ and indices_ rather than copies, so those two
    // must be declared before it and never resized afterwards.
    explicit BulletAlone(const Terrain& t)
        : vertices_(t.positions),
          indices_(t.indices),
          mesh_(static_cast<int>(indices_.size() / 3), reinterpret_cast<int*>(indices_.data()),
                3 * sizeof(uint32_t), static_cast<int>(vertices_.size()), &vertices_[0].x,
                sizeof(glm::vec3)),
          shape_(&mesh_, true),
          dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &configuration_) {
        // The shape has to be set before the object is added, since adding computes its bounds.
        // The transform stays at identity, so rays need no conversion.
        object_.setCollisionShape(&shape_);
        world_.addCollisionObject(&object_);
        world_.updateAabbs();
    }

    // Bullet takes end points instead of a direction and length; the factor 20 matches the
    // distance given to Raycast.
    bool Cast(const Ray& ray) {
        const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
        const glm::vec3 end = ray.origin + ray.direction * 20.0f;
        const btVector3 to(end.x, end.y, end.z);
        btCollisionWorld::ClosestRayResultCallback closest(from, to);
        world_.rayTest(from, to, closest);
        return closest.hasHit();
    }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> indices_;
    btTriangleIndexVertexArray mesh_;
    btBvhTriangleMeshShape shape_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    btCollisionObject object_;
};

void BM_RaycastMeshCollider(benchmark::State& state) {
    const Terrain terrain = MakeTerrain();
    const std::vector<Ray> rays = MakeRays();
    engine::World world;
    engine::Physics3D& physics = engine::Physics3D::Of(world);
    world.CreateObject("Ground")->AddComponent<engine::MeshCollider>()->SetMesh(terrain.positions,
                                                                                terrain.indices);
    physics.SyncTransforms();
    BulletAlone bullet(terrain);

    using Clock = std::chrono::steady_clock;
    double ours = 0, theirs = 0;
    size_t next = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        const size_t first = next;
        const auto t0 = Clock::now();
        for (int i = 0; i < kRays; ++i) {
            const Ray& r = rays[(first + i) % rays.size()];
            hits += physics.Raycast(r.origin, r.direction, 20.0f).has_value();
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kRays; ++i) hits += bullet.Cast(rays[(first + i) % rays.size()]);
        const auto t2 = Clock::now();
        next = (first + kRays) % rays.size();
        ours += std::chrono::duration<double>(t1 - t0).count();
        theirs += std::chrono::duration<double>(t2 - t1).count();
        // An iteration is the whole batch: timed per ray, the library would run 64 times as many
        // batches to fill its measuring time. The per-ray figures are the counters.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    benchmark::DoNotOptimize(hits);
    const double casts = static_cast<double>(state.iterations()) * kRays;
    state.counters["ours_us_per_ray"] = ours / casts * 1e6;
    state.counters["bullet_us_per_ray"] = theirs / casts * 1e6;
    state.counters["ratio"] = ours / theirs;
    state.counters["hit_share"] = static_cast<double>(hits) / (2 * casts);
}
BENCHMARK(BM_RaycastMeshCollider)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

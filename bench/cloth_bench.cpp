// The slime cloth's cost per frame against Bullet's soft body on the same 128 x 128 vertex grid
// with the same number of position iterations, and vertex normals of a 16,000-vertex slime mesh.
// BM_ClothAgainstBulletSoftBody times one step of each back to back and reports their ratio
// (ours / Bullet's; the goal is 0.5 or less). That setup is not the slime's:
// BM_ClothAsTheSlimeShipsIt runs the cloth as the slime configures it, on the same grid.
#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/frame_times.h"
#include "engine/core/world.h"
#include "engine/render/cloth.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "slime/slime_cloth.h"

namespace {

constexpr int kSide = 128;  // vertices along each side: 16,384 in all
constexpr float kSize = 4.0f;
constexpr int kIterations = 8;
constexpr float kStep = 1.0f / 60.0f;

// Both simulations hang from the grid's four corners and are otherwise free to swing.
class OurCloth {
public:
    OurCloth() {
        auto mesh =
            std::make_shared<engine::Mesh>(engine::MakeGrid({kSize, kSize}, kSide - 1, kSide - 1));
        mesh_ = mesh;
        engine::Object* object = world_.CreateObject("Slime");
        object->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh(mesh);
        cloth_ = object->AddComponent<engine::Cloth>();
        cloth_->solverIterations = kIterations;
        // No back-stop: one just behind the surface would hold the whole grid up against
        // gravity, and a cloth at rest costs next to nothing.
        std::vector<engine::ClothSkinningCoefficient> coefficients(mesh->vertexCount(), {0.5f});
        for (size_t corner : {size_t{0}, size_t{kSide - 1}, size_t{kSide * (kSide - 1)},
                              size_t{kSide * kSide - 1}}) {
            coefficients[corner].maxDistance = 0.0f;
        }
        cloth_->SetCoefficients(coefficients);
    }
    void Step() { cloth_->Step(kStep); }
    // How far the grid's middle has sagged below the mesh: a cloth that did nothing reads 0.
    float Sag() {
        const size_t middle = kSide * (kSide / 2) + kSide / 2;
        return mesh_->vertices()[middle].y - cloth_->vertices()[middle].y;
    }

private:
    engine::World world_;
    std::shared_ptr<engine::Mesh> mesh_;
    engine::Cloth* cloth_;
};

class BulletSoftBody {
public:
    BulletSoftBody()
        : dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        info_ = &world_.getWorldInfo();
        info_->m_gravity = btVector3(0, -9.81f, 0);
        info_->m_sparsesdf.Initialize();
        const float h = kSize * 0.5f;
        body_ = btSoftBodyHelpers::CreatePatch(*info_, btVector3(-h, 0, -h), btVector3(h, 0, -h),
                                               btVector3(-h, 0, h), btVector3(h, 0, h), kSide,
                                               kSide, 1 + 2 + 4 + 8, true);
        body_->m_cfg.piterations = kIterations;
        body_->setTotalMass(1.0f);
        world_.addSoftBody(body_);
    }
    ~BulletSoftBody() {
        world_.removeSoftBody(body_);
        delete body_;
    }
    void Step() { world_.stepSimulation(kStep, 0); }
    int nodeCount() const { return body_->m_nodes.size(); }

private:
    btSoftBodyRigidBodyCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btSoftRigidDynamicsWorld world_;
    btSoftBodyWorldInfo* info_ = nullptr;
    btSoftBody* body_ = nullptr;
};

void BM_ClothStep(benchmark::State& state) {
    OurCloth cloth;
    for (auto _ : state) cloth.Step();
}
BENCHMARK(BM_ClothStep)->Unit(benchmark::kMillisecond);

void BM_BulletSoftBodyStep(benchmark::State& state) {
    BulletSoftBody body;
    for (auto _ : state) body.Step();
    state.counters["nodes"] = body.nodeCount();
}
BENCHMARK(BM_BulletSoftBodyStep)->Unit(benchmark::kMillisecond);

void BM_ClothAgainstBulletSoftBody(benchmark::State& state) {
    OurCloth cloth;
    BulletSoftBody body;
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration bullet{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        cloth.Step();
        const auto t1 = Clock::now();
        body.Step();
        const auto t2 = Clock::now();
        ours += t1 - t0;
        bullet += t2 - t1;
    }
    const double oursMs = std::chrono::duration<double, std::milli>(ours).count();
    const double bulletMs = std::chrono::duration<double, std::milli>(bullet).count();
    const double steps = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursMs / steps;
    state.counters["bullet_ms"] = bulletMs / steps;
    state.counters["ratio"] = oursMs / bulletMs;
    state.counters["ours_sag"] = cloth.Sag();
}
BENCHMARK(BM_ClothAgainstBulletSoftBody)->Unit(benchmark::kMillisecond);

// The cloth as the slime ships it (smoothing on, no edge iterations, no gravity), following a mesh
// across which a fingertip's patch is carried in one piece, as the deformer carries it: the
// smoothing always has a torn edge to work on.
class ShippedCloth {
public:
    ShippedCloth() {
        mesh_ =
            std::make_shared<engine::Mesh>(engine::MakeGrid({kSize, kSize}, kSide - 1, kSide - 1));
        mesh_->MarkDynamic();
        rest_ = mesh_->vertices();
        moved_ = rest_;
        engine::Object* object = world_.CreateObject("Slime");
        object->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh(mesh_);
        cloth_ = object->AddComponent<engine::Cloth>();
        slime::ConfigureSlimeCloth(*cloth_);
        // The rim pinned, as the slime's is; every other vertex within half a unit of the mesh.
        std::vector<engine::ClothSkinningCoefficient> coefficients(mesh_->vertexCount(), {0.5f});
        for (int i = 0; i < kSide; ++i) {
            for (size_t v : {size_t(i), size_t(kSide * (kSide - 1) + i), size_t(kSide * i),
                             size_t(kSide * i + kSide - 1)}) {
                coefficients[v].maxDistance = 0.0f;
            }
        }
        cloth_->SetCoefficients(coefficients);
    }
    // The patch moves on round a circle; the mesh under it is lifted in one piece.
    void MoveThePatch() {
        phase_ += kStep;
        const glm::vec3 centre(1.0f * std::cos(phase_), 0.0f, 1.0f * std::sin(phase_));
        for (size_t i = 0; i < rest_.size(); ++i) {
            const glm::vec3 d = rest_[i] - centre;
            moved_[i] = rest_[i];
            if (d.x * d.x + d.z * d.z < 0.7f * 0.7f) moved_[i].y += 0.3f;
        }
        mesh_->SetVertices(moved_);
    }
    void Step() { cloth_->Step(kStep); }
    // How far the cloth lies from the mesh at most: 0 for a cloth that only copied the mesh.
    float Smoothed() {
        float most = 0.0f;
        const auto& cloth = cloth_->vertices();
        for (size_t i = 0; i < cloth.size(); ++i)
            most = std::max(most, std::fabs(cloth[i].y - mesh_->vertices()[i].y));
        return most;
    }

private:
    engine::World world_;
    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<glm::vec3> rest_, moved_;
    engine::Cloth* cloth_;
    float phase_ = 0.0f;
};

void BM_ClothAsTheSlimeShipsIt(benchmark::State& state) {
    ShippedCloth cloth;
    for (int warm = 0; warm < 30; ++warm) {
        cloth.MoveThePatch();
        cloth.Step();
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        state.PauseTiming();
        cloth.MoveThePatch();
        state.ResumeTiming();
        frames.Time([&] { cloth.Step(); });
    }
    frames.Report(state, "step");
    state.counters["vertices"] = static_cast<double>(kSide * kSide);
    state.counters["smoothed_most"] = cloth.Smoothed();
}
BENCHMARK(BM_ClothAsTheSlimeShipsIt)->Unit(benchmark::kMicrosecond);

void BM_RecalculateNormals(benchmark::State& state) {
    engine::Mesh mesh = engine::MakeDiscGrid(1.0f, engine::kDiscGridRingsHigh);
    for (auto _ : state) {
        mesh.RecalculateNormals();
        benchmark::DoNotOptimize(mesh.normals().data());
    }
    state.counters["vertices"] = static_cast<double>(mesh.vertexCount());
}
BENCHMARK(BM_RecalculateNormals)->Unit(benchmark::kMicrosecond);

}  // namespace

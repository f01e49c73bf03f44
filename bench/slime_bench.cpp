// One frame of the slime on the 16,000-vertex dome, in the kind the main scene starts with: the
// deformer's per-frame step, four fingers pressing, the integration step and the cloth that
// follows. BM_SlimeFrame times the frame and a plain copy of the same per-vertex arrays (the
// memory-bound floor) back to back and reports both and their ratio; the goal for the frame is a
// median under 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "bench/frame_times.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/cloth.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/data_folder.h"
#include "platform/sdl/fresh_normals.h"
#include "slime/grid.h"
#include "slime/mesh_deformer.h"
#include "slime/mesh_settings.h"
#include "slime/slime_cloth.h"
#include "slime/slime_kind_table.h"
#include "slime/slime_mesh_factory.h"
#include "slime/slime_mesh_recipe.h"
#include "slime/slime_scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFingers = 4;

class SlimeFrame {
public:
    SlimeFrame() {
        // The shipped tables: the kind the main scene starts with, on its dome (72 rings, 15,769
        // vertices), with the cloth limits that kind gives it.
        const auto recipes = slime::LoadSlimeMeshRecipes(engine::DataFile("slime_meshes.json"));
        const auto kinds = slime::LoadSlimeKinds(engine::DataFile("slime_kinds.json"),
                                                 static_cast<int>(recipes.size()));
        const slime::SlimeSetting& kind =
            kinds.at(static_cast<size_t>(slime::SlimeSceneOptions{}.startKind)).setting;
        mesh_ = slime::MakeMeshSettings(recipes.at(static_cast<size_t>(kind.meshNumber)));
        mesh_.csc.resize(mesh_.cloth_maxDistance.size());
        for (size_t i = 0; i < mesh_.csc.size(); ++i) {
            mesh_.csc[i] = {mesh_.cloth_maxDistance[i] != 0 ? kind.cloth_Distance : 0.0f,
                            mesh_.cloth_collisionSphereDistance[i]};
        }
        engine::Object* o = world_.CreateObject("Slime");
        renderer_ = o->AddComponent<engine::SkinnedMeshRenderer>();
        cloth_ = o->AddComponent<engine::Cloth>();
        slime::ConfigureSlimeCloth(*cloth_);
        deformer_ = o->AddComponent<slime::MeshDeformer>();
        o->AddComponent<slime::Grid>()->Generate(mesh_);
        deformer_->SetSettings(kind);
        deformer_->SetEnabled(true);
        cloth_->SetEnabled(true);
        // Four fingers down, listed by the engine as touches.
        for (int f = 0; f < kFingers; ++f) world_.input().PointerDown(f, {0, 0});
        world_.input().BeginFrame();
        world_.time().deltaTime = kFrame;
    }

    // The deformer's part of the frame, then the cloth's.
    void Run() {
        RunDeformer();
        RunCloth();
    }
    void RunDeformer() {
        deformer_->Update();
        // Fingers circle slowly over the dome, catching and carrying a patch each.
        phase_ += kFrame;
        for (int f = 0; f < kFingers; ++f) {
            const float a = phase_ * 0.7f + static_cast<float>(f) * 1.57f;
            const glm::vec3 local(2.5f * std::cos(a), 2.5f * std::sin(a), 1.5f);
            deformer_->AddDeformingForce(deformer_->transform().TransformPoint(local), 10, f);
        }
        deformer_->LateUpdate();
    }
    void RunCloth() { cloth_->Step(kFrame); }

    // The same bytes a frame has to touch, copied once each: the deformer's arrays and the
    // cloth's particles.
    void Copy() {
        const size_t n = deformer_->vertexCount();
        CopyArray(deformer_->displacedVertices, vec3a_, n);
        CopyArray(deformer_->vertexVelocities, vec3b_, n);
        CopyArray(deformer_->originalVertices, vec3c_, n);
        CopyArray(deformer_->fingerDelta, vec3d_, n);
        CopyArray(cloth_->vertices(), vec3e_, n);
        CopyArray(deformer_->fingerId, ints_, n);
        CopyArray(deformer_->isVertexUnderFinger, flags_, n);
        benchmark::DoNotOptimize(vec3a_.data());
    }

    // What the renderer does on the CPU before it uploads the slime: the mesh it draws, with
    // normals true to its shape.
    const engine::Mesh& MeshToDraw(uint64_t frame) {
        return normals_.For(*renderer_->bakedMesh(), frame);
    }

    size_t vertexCount() const { return deformer_->vertexCount(); }
    bool touched() const { return deformer_->MeshTouched(); }

private:
    template <class T>
    static void CopyArray(const std::vector<T>& from, std::vector<T>& to, size_t n) {
        to.resize(n);
        std::memcpy(to.data(), from.data(), n * sizeof(T));
        benchmark::ClobberMemory();
    }

    engine::World world_;
    slime::MeshSettings mesh_;
    engine::SkinnedMeshRenderer* renderer_ = nullptr;
    engine::Cloth* cloth_ = nullptr;
    slime::MeshDeformer* deformer_ = nullptr;
    platform::FreshNormals normals_;
    float phase_ = 0;
    std::vector<glm::vec3> vec3a_, vec3b_, vec3c_, vec3d_, vec3e_;
    std::vector<int> ints_;
    slime::VertexFlags flags_;
};

void BM_SlimeFrame(benchmark::State& state) {
    SlimeFrame slime;
    for (int warm = 0; warm < 30; ++warm) slime.Run();
    double deformerSeconds = 0, clothSeconds = 0, copySeconds = 0;
    bench::FrameTimes frames;
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    for (auto _ : state) {
        const uint64_t allocationsBefore = bench::AllocationsSoFar();
        const auto a = Clock::now();
        slime.RunDeformer();
        const auto b = Clock::now();
        slime.RunCloth();
        const auto c = Clock::now();
        const uint64_t allocations = bench::AllocationsSoFar() - allocationsBefore;
        slime.Copy();
        const auto d = Clock::now();
        deformerSeconds += seconds(a, b);
        clothSeconds += seconds(b, c);
        copySeconds += seconds(c, d);
        state.SetIterationTime(seconds(a, c));
        frames.Add(seconds(a, c), allocations);
    }
    frames.Report(state);
    const double iterations = static_cast<double>(state.iterations());
    const double frameSeconds = deformerSeconds + clothSeconds;
    state.counters["vertices"] = static_cast<double>(slime.vertexCount());
    state.counters["deformer_us"] = 1e6 * deformerSeconds / iterations;
    state.counters["cloth_us"] = 1e6 * clothSeconds / iterations;
    state.counters["frame_us"] = 1e6 * frameSeconds / iterations;
    state.counters["copy_us"] = 1e6 * copySeconds / iterations;
    state.counters["frame_over_copy"] = frameSeconds / std::max(copySeconds, 1e-12);
    state.counters["touched"] = slime.touched();
}
BENCHMARK(BM_SlimeFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The drawn frame's CPU side for the slime, beyond the headless frame: the baked mesh of the
// cloth and its normals, as the renderer takes them before the upload. One normal pass a frame;
// the goal is a median under 0.1 ms.
void BM_SlimeDrawnFrame(benchmark::State& state) {
    SlimeFrame slime;
    for (int warm = 0; warm < 30; ++warm) slime.Run();
    bench::FrameTimes frames;
    uint64_t frame = 0;
    size_t drawnVertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        slime.Run();
        state.ResumeTiming();
        frames.Time([&] { drawnVertices = slime.MeshToDraw(++frame).vertexCount(); });
    }
    frames.Report(state, "draw");
    state.counters["vertices_drawn"] = static_cast<double>(drawnVertices);
}
BENCHMARK(BM_SlimeDrawnFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// 300 water drops (radius 5 cm) in a glass at the glass game's 0.005 s step: the time of one
// 1/60 s frame of the world (three or four physics steps with their contact events). Goal: a
// frame under 1 ms.
//   BM_GlassOf300DropsPouring: the drops fall into the glass as one block, pile up and jostle;
//     every drop stays awake (the worst case: the pour starts again every five seconds).
//   BM_GlassOf300DropsSettled: the same drops once they have come to rest in the glass.
//   BM_GlassOf300DropsBox2DAlone: the pour of the first, built in a bare Box2D world with the
//     same shapes, masses, friction and iterations, in the same Box2D units as the engine's
//     (box2d_units.h): the floor that Box2D itself sets.
// drops_in_glass counts the drops inside the glass at the end of each pour (the fewest seen).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "bench/frame_times.h"
#include "engine/core/world.h"
#include "engine/physics2d/box2d_units.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace {

constexpr int kDrops = 300;
constexpr int kColumns = 15;
constexpr float kRadius = 0.05f;
constexpr int kFramesPerPour = 300;
constexpr double kFrame = 1.0 / 60.0;

class Glass {
public:
    Glass() {
        world_.time().fixedDeltaTime = 0.005f;
        engine::Object* floor = world_.CreateObject("Floor");
        floor->transform().SetPosition(glm::vec3(0, -0.25f, 0));
        floor->AddComponent<engine::BoxCollider2D>()->SetSize(glm::vec2(20, 0.5f));
        engine::Object* glass = world_.CreateObject("Glass");
        glass->AddComponent<engine::CompositeCollider2D>();
        Wall(*glass, {0, 0.1f}, {2.4f, 0.2f});
        Wall(*glass, {-1.1f, 1.85f}, {0.2f, 3.7f});
        Wall(*glass, {1.1f, 1.85f}, {0.2f, 3.7f});
        for (int i = 0; i < kDrops; ++i) {
            engine::Object* drop = world_.CreateObject("Drop");
            drop->AddComponent<engine::CircleCollider2D>()->SetRadius(kRadius);
            drops_.push_back(drop->AddComponent<engine::Rigidbody2D>());
        }
        Pour();
    }

    // All drops back above the glass, at rest, in staggered rows.
    void Pour() {
        for (int i = 0; i < kDrops; ++i) {
            const int column = i % kColumns, row = i / kColumns;
            drops_[i]->transform().SetPosition(glm::vec3(
                -0.85f + 0.12f * static_cast<float>(column) + 0.03f * static_cast<float>(row % 2),
                4.0f + 0.12f * static_cast<float>(row), 0.0f));
            drops_[i]->SetVelocity(glm::vec2(0));
        }
    }

    int Inside() const {
        return static_cast<int>(std::count_if(drops_.begin(), drops_.end(), [](auto* drop) {
            const glm::vec3 p = drop->transform().position();
            return p.x > -1.0f && p.x < 1.0f && p.y > 0.2f && p.y < 3.7f;
        }));
    }

    bool AllAsleep() const {
        return std::none_of(drops_.begin(), drops_.end(), [](auto* d) { return d->IsAwake(); });
    }

    void Frame() { world_.Step(kFrame); }

private:
    static void Wall(engine::Object& glass, glm::vec2 center, glm::vec2 size) {
        engine::Object* part = glass.CreateChild("Wall");
        part->transform().SetLocalPosition(glm::vec3(center, 0));
        auto* box = part->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetUsedByComposite(true);
    }

    engine::World world_;
    std::vector<engine::Rigidbody2D*> drops_;
};

void BM_GlassOf300DropsPouring(benchmark::State& state) {
    Glass glass;
    int fewestInside = kDrops;
    int frame = 0;
    bench::FrameTimes frames;
    for (auto _ : state) {
        if (++frame == kFramesPerPour) {
            state.PauseTiming();
            fewestInside = std::min(fewestInside, glass.Inside());
            glass.Pour();
            frame = 0;
            state.ResumeTiming();
        }
        frames.Time([&] { glass.Frame(); });
    }
    frames.Report(state);
    state.counters["drops_in_glass"] = fewestInside;
}
BENCHMARK(BM_GlassOf300DropsPouring)->Unit(benchmark::kMicrosecond);

void BM_GlassOf300DropsSettled(benchmark::State& state) {
    Glass glass;
    for (int frame = 0; frame < 60 * 30 && !glass.AllAsleep(); ++frame) glass.Frame();
    for (auto _ : state) glass.Frame();
    state.counters["drops_in_glass"] = glass.Inside();
    state.counters["all_asleep"] = glass.AllAsleep();
}
BENCHMARK(BM_GlassOf300DropsSettled)->Unit(benchmark::kMicrosecond);

void BM_GlassOf300DropsBox2DAlone(benchmark::State& state) {
    using engine::box2d_units::ToBox2D;
    using engine::box2d_units::ToUnits;
    b2World world(ToBox2D<b2Vec2>(glm::vec2(0.0f, -9.81f)));
    world.SetContinuousPhysics(false);  // as the engine runs it while no body asks for sweeps
    const auto box = [&](glm::vec2 center, glm::vec2 size) {
        b2BodyDef definition;
        definition.position = ToBox2D<b2Vec2>(center);
        b2PolygonShape shape;
        shape.SetAsBox(ToUnits(size.x / 2), ToUnits(size.y / 2));
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0.4f;
        world.CreateBody(&definition)->CreateFixture(&fixture);
    };
    box({0, -0.25f}, {20, 0.5f});
    box({0, 0.1f}, {2.4f, 0.2f});
    box({-1.1f, 1.85f}, {0.2f, 3.7f});
    box({1.1f, 1.85f}, {0.2f, 3.7f});
    std::vector<b2Body*> drops;
    for (int i = 0; i < kDrops; ++i) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.angularDamping = 0.05f;
        b2CircleShape shape;
        shape.m_radius = ToUnits(kRadius);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0.4f;
        // A mass of 1, as the engine sets.
        fixture.density = 1.0f / (b2_pi * shape.m_radius * shape.m_radius);
        b2Body* body = world.CreateBody(&definition);
        body->CreateFixture(&fixture);
        drops.push_back(body);
    }
    const auto pour = [&] {
        for (int i = 0; i < kDrops; ++i) {
            const int column = i % kColumns, row = i / kColumns;
            drops[i]->SetTransform(
                ToBox2D<b2Vec2>(glm::vec2(-0.85f + 0.12f * static_cast<float>(column) +
                                              0.03f * static_cast<float>(row % 2),
                                          4.0f + 0.12f * static_cast<float>(row))),
                0.0f);
            drops[i]->SetLinearVelocity(b2Vec2(0, 0));
            drops[i]->SetAwake(true);
        }
    };
    pour();
    // The engine's fixed-step clock: 0.005 s steps out of 1/60 s frames.
    double owed = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame == kFramesPerPour) {
            state.PauseTiming();
            pour();
            frame = 0;
            state.ResumeTiming();
        }
        for (owed += static_cast<float>(kFrame); owed >= 0.005f; owed -= 0.005f) {
            world.Step(0.005f, 8, 3);
        }
    }
}
BENCHMARK(BM_GlassOf300DropsBox2DAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

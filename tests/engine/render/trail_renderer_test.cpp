// Trail points: spacing, ageing out and clearing.
#include "engine/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"

namespace {

TEST(TrailRendererTest, PointsAreSpacedByMinVertexDistanceAndAgeAway) {
    engine::World world;
    platform::HeadlessRunner runner(world);
    engine::Object* ball = world.CreateObject("Ball");
    auto* trail = ball->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.25f;
    // 0.1 units a frame: a point every third frame.
    for (int frame = 0; frame < 12; ++frame) {
        ball->transform().SetPosition({0.1f * frame, 0.0f, 0.0f});
        runner.RunFrame();
    }
    // Points fall at frames 0, 3, 6 and 9, at x 0, 0.3, 0.6 and 0.9. After two frames the ball has
    // moved only 0.2, short of 0.25.
    EXPECT_EQ(trail->points().size(), 4u);
    for (size_t i = 1; i < trail->points().size(); ++i) {
        EXPECT_GE(trail->points()[i].position.x - trail->points()[i - 1].position.x, 0.25f);
    }
    // Switching emission off stops new points while the old ones go on ageing, so the trail
    // empties by itself.
    trail->emitting = false;
    runner.RunFrames(40);
    EXPECT_TRUE(trail->points().empty());
    trail->emitting = true;
    runner.RunFrame();
    // The ball has not moved since, yet a point appears at once: an empty trail has no last point
    // to keep a distance from.
    EXPECT_EQ(trail->points().size(), 1u);
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

}  // namespace

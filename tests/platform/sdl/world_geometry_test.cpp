// Trails and lines as ribbons: which points, in which order, and how they face the camera.
#include "platform/sdl/world_geometry.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"

namespace {

using platform::RibbonPoint;

// Four points go in and two of them share a place, so three cross-sections come out. The view
// point sits above the ribbon, which makes the expected width direction easy to work out by hand.
TEST(Ribbon, TurnsItsBroadSideToTheCameraAndSkipsRepeatedPoints) {
    const RibbonPoint points[] = {{{0, 0, 0}, 2.0f, glm::vec4(1), 0.0f},
                                  {{0, 0, 0}, 2.0f, glm::vec4(1), 0.1f},  // the same place
                                  {{1, 0, 0}, 1.0f, glm::vec4(1), 0.5f},
                                  {{2, 0, 0}, 0.5f, {1, 0, 0, 0.5f}, 1.0f}};
    platform::BatchGeometry out;
    // Seen from above the x axis, the ribbon spreads along z.
    platform::AppendRibbon(points, {1, 10, 0}, out);
    // Three remaining points with two edge vertices each give 6, and the two quads between them
    // take 6 indices each, giving 12. The assert guards the reads up to vertex 5 below.
    ASSERT_EQ(out.vertices.size(), 6u);
    EXPECT_EQ(out.indices.size(), 12u);
    // Vertices 0 and 1 are the two edges of one point, so their distance is the full width of 2,
    // not half. The sign of z is left open.
    const glm::vec3 side = out.vertices[1].position - out.vertices[0].position;
    EXPECT_NEAR(side.x, 0.0f, 1e-5f);
    EXPECT_NEAR(side.y, 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(side.z), 2.0f, 1e-5f);
    EXPECT_NEAR(glm::length(out.vertices[5].position - out.vertices[4].position), 0.5f, 1e-5f);
    EXPECT_EQ(out.vertices[4].uv, glm::vec2(1.0f, 0.0f));
    // Half opacity is rounded, not cut: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ(out.vertices[5].color, glm::u8vec4(255, 0, 0, 128));

    platform::BatchGeometry single;
    // Two points in one place give no direction to spread across, so nothing may be added.
    platform::AppendRibbon(std::span(points, 2), {0, 10, 0}, single);
    EXPECT_TRUE(single.vertices.empty());
}

TEST(Ribbon, TrailsRunFromTheirHeadToTheirOldestPointAndLinesCloseTheirLoop) {
    engine::World world;
    engine::Object* comet = world.CreateObject("Comet");
    auto* trail = comet->AddComponent<engine::TrailRenderer>();
    trail->time = 1.0f;
    trail->minVertexDistance = 0.1f;
    // The width falls from 1 to 0 along the trail, so at any u it must equal 1 - u, which the last
    // check uses.
    trail->widthCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        comet->transform().SetPosition({static_cast<float>(i), 0, 0});
        world.Step(0.25);
    }
    // No step follows this move, so the trail has not recorded it. TrailPoints has to add the
    // current position itself, hence one point more than the trail holds.
    comet->transform().SetPosition({5, 0, 0});
    std::vector<RibbonPoint> points;
    platform::TrailPoints(*trail, {1, 1, 1, 0.5f}, points);
    ASSERT_EQ(points.size(), trail->points().size() + 1);
    EXPECT_EQ(points.front().position, glm::vec3(5, 0, 0));
    EXPECT_FLOAT_EQ(points.front().width, 1.0f);
    EXPECT_FLOAT_EQ(points.front().color.a, 0.5f);
    EXPECT_EQ(points.back().position, trail->points().front().position);
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GE(points[i].u, points[i - 1].u);
    EXPECT_FLOAT_EQ(points.back().width, 1.0f - points.back().u);

    engine::Object* ring = world.CreateObject("Ring");
    ring->transform().SetPosition({0, 0, 10});
    auto* line = ring->AddComponent<engine::LineRenderer>();
    const glm::vec3 square[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    line->SetPositions(square);
    line->loop = true;
    line->useWorldSpace = false;
    // The vector still holds the trail's points. Four corners plus the repeated first one make
    // exactly 5, so the old content must be gone.
    platform::LinePoints(*line, glm::vec4(1), points);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.front().position, glm::vec3(0, 0, 10));
    EXPECT_EQ(points.back().position, points.front().position);
    EXPECT_FLOAT_EQ(points.back().u, 1.0f);
}

}  // namespace

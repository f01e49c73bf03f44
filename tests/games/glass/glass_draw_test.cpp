// Drawing as a finger does it: what makes a line, what refuses a point, where the ink goes, how
// a finished line falls, joins another and takes its colours.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_draw.h"
#include "games/glass/hg_mel.h"
#include "games/glass/hg_water_controller.h"
#include "tests/games/glass/glass_fixture.h"

namespace glass::testing {
namespace {

// Drives HG_Draw with pointer events on the first level of the small test table and looks at the
// points, colliders, curves and ink they leave. Down, Move and Up each send one event and run one
// frame, so a test can look at a line while it is still being drawn; Stroke from the fixture draws
// a whole line when only the result matters. Points are given in world units and turned into
// pixels by the session. Pressing alone takes no point: the first one comes with the first move.
class GlassDrawTest : public GlassFixture {
protected:
    void SetUp() override { Open(); }
    HG_Draw& draw() { return *session->draw; }
    void Down(glm::vec2 p) {
        // The frame after the event lets the game handle it before the next one is sent; Move and
        // Up do the same.
        world().input().PointerDown(0, session->Pixel(p));
        Frames(1);
    }
    void Move(glm::vec2 p) {
        world().input().PointerMove(0, session->Pixel(p));
        Frames(1);
    }
    void Up(glm::vec2 p) {
        world().input().PointerUp(0, session->Pixel(p));
        Frames(1);
    }
};

TEST_F(GlassDrawTest, ATapLeavesNoLineAndNothingStarts) {
    Down({-1, -1});
    Up({-1, -1});
    Frames(2);
    EXPECT_TRUE(draw().curves.empty());
    EXPECT_FALSE(session->water->isPour);
    EXPECT_EQ(draw().GetPercent(), 100);
}

TEST_F(GlassDrawTest, PointsCloserThanATenthAreRefusedUntilTheFingerMovesOn) {
    Down({-1.5f, -1});
    Move({-1.45f, -1});  // the first point
    // 0.05 from the point taken at -1.45, and the next move is 0.07 from it, so both are refused.
    // -1.34 is 0.11 away and is taken, though it is only 0.04 from where the finger was: the
    // distance counts from the last point taken.
    Move({-1.4f, -1});
    Move({-1.38f, -1});
    EXPECT_EQ(draw().curPoints.size(), 1u);
    Move({-1.34f, -1});
    EXPECT_EQ(draw().curPoints.size(), 2u);
    // Each segment between two points has one collider, so two points give one.
    EXPECT_EQ(draw().boxColliders.size(), 1u);
}

TEST_F(GlassDrawTest, ALineCannotStartInsideAnObstacle) {
    // The block of the test level is 1.0 by 0.4 around (0, 1), so it covers x from -0.5 to 0.5 and
    // y from 0.8 to 1.2.
    Down({-0.2f, 1.0f});
    Move({-0.1f, 1.0f});  // inside the block
    EXPECT_TRUE(draw().curPoints.empty());
    Move({0.0f, 1.5f});  // above it
    EXPECT_EQ(draw().curPoints.size(), 1u);
}

TEST_F(GlassDrawTest, ASegmentNearAnObstacleShowsTheGreyPreviewAndTheLineGoesOnFromItsLastPoint) {
    Down({-1.0f, 1.5f});
    Move({-0.9f, 1.5f});
    Move({-0.6f, 1.5f});
    ASSERT_EQ(draw().curPoints.size(), 2u);
    Move({-0.3f, 1.25f});  // 0.05 above the block's top
    EXPECT_EQ(draw().curPoints.size(), 2u);
    EXPECT_TRUE(draw().grayLine->activeSelf());
    Move({-0.3f, 1.6f});  // clear again, from the last point taken
    EXPECT_EQ(draw().curPoints.size(), 3u);
    EXPECT_FALSE(draw().grayLine->activeSelf());
    // The refused point left nothing behind: the new segment runs from (-0.6, 1.5) straight to
    // (-0.3, 1.6).
    EXPECT_NEAR(draw().curPoints[1].x, -0.6f, 1e-4f);
}

TEST_F(GlassDrawTest, ASharpTurnBesideTheLinesOwnSegmentIsTaken) {
    Down({-1.0f, 2.0f});
    Move({-0.9f, 2.0f});
    Move({-0.3f, 2.0f});
    // Runs back along the segment just drawn, 0.05 above it at the far end. That is as near as the
    // block was in the preview test, so the line's own segments must not count as obstacles.
    Move({-0.9f, 2.05f});
    EXPECT_EQ(draw().curPoints.size(), 3u);
}

TEST_F(GlassDrawTest, SpentInkEndsTheLineAndNoNewLineStartsUntilTheNextAttempt) {
    Down({-2.0f, -1.0f});
    float y = -1.0f;
    // Each move after the first crosses the field, about 4 units, and climbs a little. The limit
    // of 60 ends the loop even if the ink should never run out.
    for (int i = 0; i < 60 && draw().isDrawing(); ++i) {
        Move({i % 2 ? 2.0f : -2.0f, y});
        y += 0.12f;
    }
    EXPECT_FALSE(draw().isDrawing());
    // The last segment may cost more than what was left, so the distance can end below zero while
    // the percentage still shows 0.
    EXPECT_LE(draw().curDistance, 0.0f);
    EXPECT_EQ(draw().GetPercent(), 0);
    EXPECT_EQ(draw().percentLabel->text, "0%");
    Up({0, 0});
    Down({0.0f, -3.0f});
    Move({0.3f, -3.0f});
    EXPECT_FALSE(draw().isDrawing());
    EXPECT_EQ(draw().curves.size(), 1u);
}

TEST_F(GlassDrawTest, TheInkLabelTruncates) {
    // 37.9 per cent, which rounding would show as 38.
    draw().curDistance = 0.379f * draw().maxDistance;
    draw().UpdateDistance();
    EXPECT_EQ(draw().percentLabel->text, "37%");
}

TEST_F(GlassDrawTest, TheTopStripEndsTheLine) {
    Down({-1.0f, 2.5f});
    Move({-0.9f, 2.5f});
    Move({-0.6f, 3.0f});
    Move({-0.4f, 3.4f});
    ASSERT_TRUE(draw().isDrawing());
    // Between 3.4 and 3.7 the finger enters the strip. No Up is sent, so the line is finished and
    // made dynamic by the move alone.
    Move({-0.3f, 3.7f});
    EXPECT_FALSE(draw().isDrawing());
    ASSERT_EQ(draw().curves.size(), 1u);
    EXPECT_EQ(draw().curves[0]->GetComponent<engine::Rigidbody2D>()->bodyType(),
              engine::RigidbodyType2D::Dynamic);
}

TEST_F(GlassDrawTest, TheFirstLineStartsTheAttemptOnceAndFallsAsOneBody) {
    Stroke({{-2.0f, 0.0f}, {-1.7f, -0.1f}, {-1.4f, -0.2f}});
    ASSERT_EQ(draw().curves.size(), 1u);
    EXPECT_TRUE(session->water->isPour);
    engine::Object& line = *draw().curves[0];
    auto* body = line.GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(line.GetComponent<engine::CompositeCollider2D>()->isTrigger());
    // A copy, taken before the line has had time to fall, for the comparison at the end. The two
    // segments are equal and meet at x -1.7, so that is where their centre of mass lies.
    const glm::vec3 center = line.transform().position();
    EXPECT_NEAR(center.x, -1.7f, 0.02f) << "the body sits at its centre of mass";
    Frames(20);
    // If the second line started the pour again, indexDrop would fall back below this count.
    const int poured = session->water->indexDrop;
    Stroke({{1.0f, 1.8f}, {1.3f, 1.8f}});
    EXPECT_GE(session->water->indexDrop, poured) << "a second line does not start the pour again";
    EXPECT_EQ(draw().curves.size(), 2u);
    EXPECT_LT(line.transform().position().y, center.y) << "the first line fell";
}

TEST_F(GlassDrawTest, ALineEndingOnAnotherJoinsItAndItsSegmentsKeepTheirPlaces) {
    Stroke({{1.0f, -0.5f}, {1.3f, -0.5f}, {1.6f, -0.5f}});
    ASSERT_EQ(draw().curves.size(), 1u);
    engine::Object& first = *draw().curves[0];
    // Static, so that the first line stays where the test puts it and does not fall while the
    // second is drawn.
    first.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
    // The second line is drawn clear of the first, which then lies across its last segment.
    Down({0.4f, 0.5f});
    Move({0.45f, 0.5f});
    Move({0.75f, 0.5f});
    Move({1.05f, 0.5f});
    // Stands the first line upright at x 0.9, halfway along the second line's last segment, which
    // runs from 0.75 to 1.05.
    first.transform().SetPosition(glm::vec3(0.9f, 0.5f, 0.0f));
    first.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // The places are noted before the finger lifts, because lifting it hands the segments to the
    // first line. That line is turned by 90 degrees, so segments that kept their local places
    // instead of their world places would end up elsewhere.
    std::vector<glm::vec3> places;
    for (auto& segment : draw().boxColliders) places.push_back(segment->transform().position());
    Up({1.05f, 0.5f});
    ASSERT_EQ(draw().curves.size(), 1u);
    EXPECT_EQ(draw().curves[0].get(), &first);
    EXPECT_EQ(first.childCount(), 4u) << "two segments each";
    for (size_t i = 0; i < first.childCount(); ++i) {
        const glm::vec3 at = first.child(i)->transform().position();
        // Skips the first line's own segments, which stand upright at about 0.35 and 0.65; only
        // those at the height of the second line are compared.
        if (std::abs(at.y - 0.5f) > 1e-3f) continue;
        const bool known = std::any_of(places.begin(), places.end(), [&](const glm::vec3& p) {
            return glm::distance(p, at) < 1e-3f;
        });
        EXPECT_TRUE(known) << at.x << ", " << at.y;
    }
}

TEST_F(GlassDrawTest, SegmentsTakeThePalettesColoursInTurnAcrossLinesAndAttempts) {
    ASSERT_EQ(draw().curColors.size(), 4u);
    const std::vector<glm::vec4> palette = draw().curColors;
    std::vector<glm::vec4> seen;
    const auto collect = [&] {
        for (auto& curve : draw().curves) {
            for (size_t i = 0; i < curve->childCount(); ++i) {
                if (auto* mel = curve->child(i)->GetComponent<HG_Mel>())
                    seen.push_back(mel->body->color);
            }
        }
    };
    Stroke({{-2.0f, 0.0f}, {-1.7f, 0.0f}, {-1.4f, 0.0f}});
    collect();
    seen.clear();
    collect();
    ASSERT_EQ(seen.size(), 2u);
    // The counter moves on before a segment takes its colour, so the first segment gets colour 1
    // and not 0.
    EXPECT_EQ(seen[0], palette[1]);
    EXPECT_EQ(seen[1], palette[2]);
    session->controller->BtnReset();
    // Lets the fade of the reset finish, so that the next stroke is accepted.
    Frames(60);
    seen.clear();
    Stroke({{-2.0f, 0.0f}, {-1.7f, 0.0f}, {-1.4f, 0.0f}, {-1.1f, 0.0f}});
    collect();
    ASSERT_EQ(seen.size(), 3u);
    // The counter survives the reset: the last attempt ended on 2, so this one goes on with 3,
    // then wraps to 0 and 1.
    EXPECT_EQ(seen[0], palette[3]);
    EXPECT_EQ(seen[1], palette[0]);
    EXPECT_EQ(seen[2], palette[1]);
}

TEST_F(GlassDrawTest, PalettesThatDoNotExistFallBackToTheFirstLogged) {
    engine::LogCapture log;
    const std::vector<glm::vec4> first = draw().curColors;
    draw().SetColor(7);
    EXPECT_EQ(draw().curColors, first);
    draw().SetColor(-1);
    EXPECT_EQ(draw().curColors, first);
    EXPECT_TRUE(log.ContainsPart("there is no line palette 7"));
    draw().SetColor(2);
    // The counter is kept when the palette changes, so it can point past the end of the new one
    // and has to be brought back into range before it is used as an index. Two points make one
    // segment, so the 0 read afterwards is the colour that segment took.
    draw().currentColorNum = 3;  // beyond the shorter palette
    Stroke({{-2.0f, 0.0f}, {-1.7f, 0.0f}});
    EXPECT_EQ(draw().currentColorNum, 0);
}

}  // namespace
}  // namespace glass::testing

// The canvas and its brush: strokes without gaps at any speed, soft and hard stamps, the alpha
// strength, circle sizes, fills that stop at a border, and undo restoring the very bytes.
#include "paint_photo/paint_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "paint_photo/paint_undo.h"

namespace {

using paint_photo::Brush;
using paint_photo::PaintCanvas;
using paint_photo::PaintUndo;

constexpr glm::u8vec4 kWhite{255, 255, 255, 255};
constexpr glm::u8vec4 kRed{255, 0, 0, 255};

// Clearing counts as a change in itself, so both pending regions are taken here and dropped.
// Otherwise the box of changes checked after a single stamp would cover the whole canvas.
PaintCanvas WhiteCanvas(int w = 120, int h = 80) {
    PaintCanvas canvas(engine::Texture2D::Create(w, h));
    canvas.Clear(kWhite);
    canvas.TakeStepChanged();
    canvas.TakeFrameChanged();
    return canvas;
}

// Returns a copy of the whole canvas, which keeps its values while later strokes and undo steps
// write to the canvas.
std::vector<glm::u8vec4> Bytes(const PaintCanvas& canvas) {
    const auto p = canvas.texture().pixels32();
    return {p.begin(), p.end()};
}

// The smallest difference from white counts, so the faint edge of a soft stamp is paint too.
bool Painted(const PaintCanvas& canvas, int x, int y) {
    return canvas.Pixel(x, y) != kWhite;
}

// A stroke of any speed: a finger that jumps 2, 30 or 100 pixels a frame leaves every pixel of
// its path painted.
class StrokeSpeed : public ::testing::TestWithParam<float> {};

TEST_P(StrokeSpeed, LeavesNoGapAlongThePath) {
    PaintCanvas canvas = WhiteCanvas();
    const Brush brush{kRed, 1, 4, true};
    glm::vec2 last(5, 40);
    canvas.Stamp(last, brush);
    // The path is 110 pixels long, from 5 to 115. At 30 a frame that takes ceil(110 / 30) = 4
    // frames, ending at 35, 65, 95 and, held by the min, 115. Each call starts from the point the
    // one before returned, not from the finger's last point.
    const int frames = static_cast<int>(std::ceil(110 / GetParam()));
    for (int f = 1; f <= frames; ++f)
        last = canvas.Line(last, {std::min(5 + f * GetParam(), 115.0f), 40}, brush);
    // The check ends three pixels before the finger's last point, so it asks nothing of the very
    // tip of the stroke.
    for (int x = 5; x <= 112; ++x) EXPECT_TRUE(Painted(canvas, x, 40)) << "gap at x " << x;
    EXPECT_FALSE(Painted(canvas, 60, 40 + 5)) << "nothing beyond the radius";
}

// The slowest speed makes 220 calls of half a pixel each; the fastest makes two, the first of them
// jumping from 5 to 105.
INSTANTIATE_TEST_SUITE_P(PixelsPerFrame, StrokeSpeed, ::testing::Values(0.5f, 2.0f, 30.0f, 100.0f));

TEST(PaintCanvasTest, SoftStampsBlendByAlphaTimesStrengthAndHardOnesWriteTheColour) {
    PaintCanvas canvas = WhiteCanvas();
    // Half alpha at half strength: a quarter of the way from white to red in the middle, by
    // 1 - t^2 of that at t of the radius (t = 0.5: three quarters of it).
    canvas.Stamp({20, 20}, Brush{{255, 0, 0, 128}, 0.5f, 10, true});
    // Here a is about 0.251, which takes 64 from green and blue in the middle and leaves 191. Five
    // pixels out, t is 0.5 and three quarters of that, 48, is taken, leaving 207. Red stays 255
    // because white and red share it.
    const float a = 128.0f / 255.0f * 0.5f;
    EXPECT_EQ(canvas.Pixel(20, 20),
              glm::u8vec4(255, std::lround(255 * (1 - a)), std::lround(255 * (1 - a)), 255));
    EXPECT_EQ(canvas.Pixel(25, 20).g, std::lround(255 * (1 - a * 0.75f)));
    EXPECT_EQ(canvas.Pixel(31, 20), kWhite) << "outside the radius";

    // An alpha of 10 at strength 0.1 would hardly show if it were blended, so full blue proves
    // that a hard stamp ignores both.
    canvas.Stamp({70, 40}, Brush{{0, 0, 255, 10}, 0.1f, 16, false});
    EXPECT_EQ(canvas.Pixel(70, 40), glm::u8vec4(0, 0, 255, 255)) << "additive off: the colour";
    EXPECT_EQ(canvas.Pixel(70 + 16, 40), glm::u8vec4(0, 0, 255, 255)) << "to the rim";
    EXPECT_EQ(canvas.Pixel(70 + 17, 40), kWhite) << "a whole pixel beyond the rim";
    // The pixel lies sqrt(288) = 16.97 from the centre, between the radius 16 and 17, and is
    // covered by the remaining 0.03. Red therefore drops from 255 to 247, while blue is full in
    // both colours and cannot change.
    EXPECT_EQ(canvas.Pixel(70 + 12, 40 + 12).b, 255) << "d = 16.97: a smooth rim";
    EXPECT_EQ(canvas.Pixel(70 + 12, 40 + 12).r, std::lround(255 * (1 - 0.03f)));
}

// A circle of radius r covers the pixels within r of its centre: about pi r^2 of them.
class CircleSize : public ::testing::TestWithParam<int> {};

// Only pixels of the exact colour are counted, so the partly covered rim stays out. The allowance
// grows with the circumference: radius 8 has an area of about 201 and may be off by 34.
TEST_P(CircleSize, CoversTheDiscOfItsRadius) {
    PaintCanvas canvas = WhiteCanvas();
    const int r = GetParam();
    canvas.Stamp({60, 40}, Brush{kRed, 1, r, false});
    int painted = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) painted += canvas.Pixel(x, y) == kRed;
    const double area = 3.14159265 * r * r;
    EXPECT_NEAR(painted, area, 4.0 * r + 2);
    // One pixel is added on each side for the rim. Radius 8 gives a box from column 51, 19 wide,
    // and even radius 30 gives rows 9 to 71, which fit the canvas of 80.
    EXPECT_EQ(
        canvas.TakeFrameChanged(),
        (engine::PixelRegion{60 - r - 1, 40 - r - 1, 2 * r + 3, 2 * r + 3}).ClippedTo(120, 80))
        << "the changed region is the box of the circle and its smooth rim";
}

INSTANTIATE_TEST_SUITE_P(Radii, CircleSize, ::testing::Values(1, 8, 16, 30));

TEST(PaintCanvasTest, AFillStopsAtABorderAndCoversAnEmptyCanvas) {
    PaintCanvas canvas = WhiteCanvas();
    // A closed ring of hard paint around (60, 40).
    glm::vec2 last(60 + 20, 40);
    const Brush ring{kRed, 1, 2, false};
    // Sixty-four steps of about 2 pixels go round the circle, and the last one comes back to the
    // start. The ring must be closed before the fill, as a gap would let the colour out to (5, 5).
    for (int a = 1; a <= 64; ++a) {
        const float t = a * 2 * 3.14159265f / 64;
        last = canvas.Line(last, {60 + 20 * std::cos(t), 40 + 20 * std::sin(t)}, ring);
    }
    canvas.Stamp(last, ring);
    canvas.Fill({60, 40}, glm::u8vec4(0, 200, 0, 255));
    EXPECT_EQ(canvas.Pixel(60, 40), glm::u8vec4(0, 200, 0, 255));
    // This point is about 14 from the centre, inside the ring's inner edge at 18.
    EXPECT_EQ(canvas.Pixel(60 + 10, 40 + 10), glm::u8vec4(0, 200, 0, 255));
    EXPECT_EQ(canvas.Pixel(5, 5), kWhite) << "outside the ring";
    EXPECT_EQ(canvas.Pixel(60 + 20, 40), kRed) << "the border itself";

    PaintCanvas empty = WhiteCanvas();
    empty.Fill({0, 0}, kRed);
    for (const auto p : empty.texture().pixels32()) ASSERT_EQ(p, kRed);
    // Pixel (0, 5) is the nearest one on the canvas to this start, so it would turn white if the
    // start were moved to the edge instead of refused.
    empty.Fill({-1, 5}, kWhite);
    EXPECT_EQ(empty.Pixel(0, 5), kRed) << "a start off the canvas fills nothing";
}

TEST(PaintUndoTest, UndoRestoresTheBytesBeforeAStrokeAFillAndAClear) {
    PaintCanvas canvas = WhiteCanvas();
    // The undo is made while the canvas is still blank, and each Commit after that closes one
    // step, whatever drew it.
    PaintUndo undo(canvas);
    const auto blank = Bytes(canvas);
    canvas.Line({10, 10}, {100, 60}, Brush{kRed, 0.6f, 6, true});
    undo.Commit(canvas);
    const auto stroked = Bytes(canvas);
    canvas.Fill({110, 5}, glm::u8vec4(0, 0, 255, 255));
    undo.Commit(canvas);
    const auto filled = Bytes(canvas);
    canvas.Clear(glm::u8vec4(20, 30, 40, 255));
    undo.Commit(canvas);

    ASSERT_EQ(undo.steps(), 3u);
    // Steps come back newest first, so the snapshots are compared in the reverse of the order they
    // were taken.
    ASSERT_TRUE(undo.Undo(canvas));
    EXPECT_EQ(Bytes(canvas), filled);
    ASSERT_TRUE(undo.Undo(canvas));
    EXPECT_EQ(Bytes(canvas), stroked);
    ASSERT_TRUE(undo.Undo(canvas));
    EXPECT_EQ(Bytes(canvas), blank);
    EXPECT_FALSE(undo.Undo(canvas)) << "past the first step there is nothing";
    EXPECT_EQ(Bytes(canvas), blank);
    EXPECT_FALSE(canvas.TakeFrameChanged().empty()) << "what undo put back is uploaded";
}

TEST(PaintUndoTest, KeepsAtLeastTwentyStepsWithinItsBudgetOverAHundredStrokes) {
    PaintCanvas canvas = WhiteCanvas(216, 384);
    PaintUndo undo(canvas);
    // Entry 0 is the blank canvas and entry n the canvas after step n, which makes 101 entries in
    // the end.
    std::vector<std::vector<glm::u8vec4>> history{Bytes(canvas)};
    for (int i = 0; i < 100; ++i) {
        // Every fourth step covers the whole canvas.
        if (i % 4 == 0) {
            canvas.Clear(glm::u8vec4(i, 255 - i, 128, 255));
        } else {
            // The line's ends move by 3 rows a step, and at step 99 they are at rows 297 and 86,
            // still on the canvas.
            canvas.Line({0, i * 3.0f}, {215, 383 - i * 3.0f}, Brush{kRed, 0.5f, 12, true});
        }
        undo.Commit(canvas);
        history.push_back(Bytes(canvas));
        // Checked after each commit and not just at the end, so the budget may not be exceeded
        // even for one step.
        ASSERT_LE(undo.bytes(), undo.budget());
    }
    ASSERT_GE(undo.steps(), PaintUndo::kMinSteps);
    // Going back k steps from the last entry, 100, must give entry 100 - k, so the first undo
    // restores entry 99. Only the guaranteed number of steps is walked, because older ones need
    // not be kept.
    for (size_t k = 1; k <= PaintUndo::kMinSteps; ++k) {
        ASSERT_TRUE(undo.Undo(canvas));
        EXPECT_EQ(Bytes(canvas), history[history.size() - 1 - k]) << "step " << k << " back";
    }
}

}  // namespace

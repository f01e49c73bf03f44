// The colour-mixing game: the two blobs and how a colour change restarts them, the third blob,
// the soft brush that drags colour, and no paint while a picker is open.
#include <gtest/gtest.h>

#include "catalogue/optim_mode3.h"
#include "catalogue/optim_pref.h"
#include "paint_photo/mode3_select_color.h"
#include "tests/paint_photo/painter_fixture.h"

namespace {

using paint_photo::Mode3_SelectColor;
using painter_test::PainterFixture;

// The casts drop the fraction instead of rounding, so a point at 40.7 reads column 40.
glm::u8vec4 At(paint_photo::CanvasPainter& paint, glm::vec2 p) {
    return paint.canvas().Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Alpha is forced to 255 because the canvas pixels it is compared with are opaque, whatever alpha
// the chosen colour carries.
glm::u8vec4 Colour32(glm::vec4 c) {
    glm::u8vec4 out = engine::ToColor32(c);
    out.a = 255;
    return out;
}

class MixingGame : public PainterFixture {
protected:
    // Each test begins on a freshly opened scene that has not been started, so a test that paints
    // has to press BtnStart first.
    void SetUp() override { Open(game::kMixingGameScene); }
};

TEST_F(MixingGame, OpensOnTheFirstColourOfEachRowWithTheSoftBrush) {
    ASSERT_FALSE(game->colorsUP.empty());
    ASSERT_FALSE(game->colorsDown.empty());
    EXPECT_EQ(game->colorUp, game->colorsUP[0]->color);
    EXPECT_EQ(game->colorDown, game->colorsDown[0]->color);
    // Both blobs are already on the canvas before Start, each in the chosen colour of its row.
    EXPECT_EQ(At(*paint, manager->point1), Colour32(game->colorUp));
    EXPECT_EQ(At(*paint, manager->point2), Colour32(game->colorDown));
    EXPECT_TRUE(paint->isGradientGame);
    EXPECT_FLOAT_EQ(paint->brushAlphaStrength, 0.22f);
    EXPECT_EQ(paint->drawMode, paint_photo::DrawMode::Shapes) << "nothing paints before Start";
    game->BtnStart();
    EXPECT_EQ(paint->drawMode, paint_photo::DrawMode::Brush);
    EXPECT_TRUE(game->btnOpenThirdColorSelect->activeInHierarchy());
}

// After painting, a new upper colour clears the canvas and draws both blobs again: hard circles
// of 16 with additive colours off, after which the brush is 8 and additive again.
TEST_F(MixingGame, ChangingTheUpperColourAfterPaintingRedrawsBothBlobs) {
    game->BtnStart();
    // Thirty pixels from the centre is beyond the blob's radius of 16, so paint here can only come
    // from the stroke. The stroke runs 4 pixels further, which puts this point on its path and not
    // at its tip.
    const glm::vec2 elsewhere = manager->point1 + glm::vec2(30, 0);
    paint->BeginStroke(0, manager->point1);
    paint->ContinueStroke(0, elsewhere + glm::vec2(4, 0));
    paint->EndStroke(0);
    // This stops the test if the stroke left nothing, since the later check for white would then
    // pass without any clearing.
    ASSERT_NE(At(*paint, elsewhere), glm::u8vec4(255)) << "the stroke painted";

    Mode3_SelectColor& other = *game->colorsUP[2];
    // Lowered by hand, so that the check at the end sees only a flag raised by the colour change.
    paint->textureNeedsUpdate = false;
    other.SetThisColor();
    EXPECT_EQ(game->colorUp, other.color);
    EXPECT_TRUE(other.activeColorSprite->activeSelf());
    EXPECT_FALSE(game->colorsUP[0]->activeColorSprite->activeSelf());
    EXPECT_EQ(At(*paint, elsewhere), glm::u8vec4(255)) << "the canvas was cleared";
    EXPECT_EQ(At(*paint, manager->point1), Colour32(other.color));
    EXPECT_EQ(At(*paint, manager->point2), Colour32(game->colorDown));
    // The full colour at distance 16 and plain white at 17 pin down a hard circle of 16. A soft
    // stamp of that size would have faded out at its rim.
    EXPECT_EQ(At(*paint, manager->point1 + glm::vec2(16, 0)), Colour32(other.color));
    EXPECT_EQ(At(*paint, manager->point1 + glm::vec2(17, 0)), glm::u8vec4(255));
    EXPECT_EQ(paint->brushSize, 8);
    EXPECT_TRUE(paint->useAdditiveColors);
    EXPECT_TRUE(paint->isGradientGame);
    EXPECT_TRUE(paint->textureNeedsUpdate);
}

TEST_F(MixingGame, AStrokeFromABlobDragsItsColourAndTheThirdBlobLandsAtItsPoint) {
    game->BtnStart();
    const glm::vec2 from = manager->point1, to = manager->point1 + glm::vec2(0, 40);
    paint->BeginStroke(0, from);
    paint->ContinueStroke(0, to);
    paint->EndStroke(0);
    // Four pixels short of the end is still 36 from the blob's centre, well outside its 16, so any
    // colour found here was carried by the brush.
    const glm::u8vec4 dragged = At(*paint, to - glm::vec2(0, 4));
    EXPECT_NE(dragged, glm::u8vec4(255)) << "colour came along";
    EXPECT_EQ(paint->paintColor.r, Colour32(game->colorUp).r) << "picked up from the blob";

    game->OpenThirdColorSelect();
    runner.RunFrames(3);
    EXPECT_TRUE(game->thirdColorSelect->activeSelf());
    auto* picker = dynamic_cast<catalogue::Optim_Mode3*>(game->selectMode3.get());
    // The list has to be checked before back() is called on it, which is undefined for an empty
    // one.
    ASSERT_TRUE(picker && !picker->sceneObjects.empty());
    // Casting to a reference throws on a wrong type, so a picker entry of another kind ends the
    // test here instead of giving a null pointer.
    auto& last = dynamic_cast<catalogue::OptimPref_Mode3&>(*picker->sceneObjects.back());
    auto& third = dynamic_cast<Mode3_SelectColor&>(*last.mode3_SelectColor);
    third.SetThisColor();
    // Choosing the colour closes the picker by itself; the test never calls a close of its own.
    EXPECT_FALSE(game->thirdColorSelect->activeSelf());
    EXPECT_EQ(At(*paint, manager->point3), Colour32(third.color));
    EXPECT_EQ(manager->thirdColor, third.color);
}

TEST_F(PainterFixture, NoPaintWhileTheColourCircleOrTheWidthSliderIsOpen) {
    Open(game::kPainterScene);
    // A copy of the pixels, so that a stroke on the canvas cannot also change what it is compared
    // with.
    const auto before = std::vector<glm::u8vec4>(paint->canvas().texture().pixels32().begin(),
                                                 paint->canvas().texture().pixels32().end());
    // Pairs of member function pointers let the same steps run for both pickers, each opened and
    // closed again before the next.
    for (auto [open, close] : {std::pair{&paint_photo::PainterGame::ShowColorCircle,
                                         &paint_photo::PainterGame::CloseColorCircle},
                               std::pair{&paint_photo::PainterGame::ShowWidthSlider,
                                         &paint_photo::PainterGame::CloseWidthSlider}}) {
        (game->*open)();
        // The stroke goes straight to the painter and not through the pointer input, so it is the
        // painter that must refuse it, not a panel catching the touch.
        paint->BeginStroke(0, {50, 50});
        paint->ContinueStroke(0, {150, 300});
        paint->EndStroke(0);
        EXPECT_TRUE(
            std::equal(before.begin(), before.end(), paint->canvas().texture().pixels32().begin()));
        (game->*close)();
        EXPECT_EQ(paint->drawMode, paint_photo::DrawMode::Brush);
    }
    // The same starting point does paint once both are closed, which shows that the unchanged
    // canvas above was due to the open picker.
    paint->BeginStroke(0, {50, 50});
    EXPECT_NE(paint->canvas().Pixel(50, 50), glm::u8vec4(255));
}

}  // namespace

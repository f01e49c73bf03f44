// The painter's controls: the drawing button's palette and its achievement, undo and fill from
// the palette, a pinch that zooms within its limits while three fingers do nothing, and the
// pixel-perfect camera.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "paint_photo/pinch_zoom_camera.h"
#include "paint_photo/u_pixel_perfect_camera.h"
#include "tests/paint_photo/booth_fixture.h"
#include "tests/paint_photo/painter_fixture.h"

namespace {

using painter_test::PainterFixture;

TEST_F(PainterFixture, TheDrawingButtonTogglesThePaletteAndClosingItCountsADrawing) {
    Open(game::kPainterScene);
    // This component counts the drawings reported to it, which lets the test tell a closing of the
    // palette from an opening.
    auto* achievements =
        world.CreateObject("Achievements")->AddComponent<booth_test::CountingAchievements>();
    ASSERT_TRUE(game->IsPainterOpen());
    ASSERT_TRUE(game->mode3_simpleColors->activeSelf());
    // The palette starts open, so the first press closes it and is the one that counts.
    game->BtnDrawing();
    EXPECT_FALSE(game->mode3_simpleColors->activeSelf());
    EXPECT_EQ(achievements->drawings, 1);
    game->BtnDrawing();
    EXPECT_TRUE(game->mode3_simpleColors->activeSelf());
    EXPECT_EQ(achievements->drawings, 1) << "opening counts nothing";
}

TEST_F(PainterFixture, UndoAndFillFromThePaletteAndClosingThePainterStopsThePaint) {
    Open(game::kPainterScene);
    const glm::u8vec4 white(255);
    paint->BeginStroke(0, {40, 40});
    paint->ContinueStroke(0, {120, 40});
    paint->EndStroke(0);
    // The point is halfway between the ends of the stroke. The test stops if it is unpainted,
    // because the undo below would then seem to work without doing anything.
    ASSERT_NE(paint->canvas().Pixel(80, 40), white);
    game->BtnUndo();
    EXPECT_EQ(paint->canvas().Pixel(80, 40), white);
    game->BtnFill();
    // With the fill chosen, the press alone fills the canvas; no move or release is needed. The
    // pixel checked is far from the press, and its alpha is 255 whatever the paint's own alpha is.
    paint->BeginStroke(0, {10, 10});
    EXPECT_EQ(paint->canvas().Pixel(200, 370), glm::u8vec4(glm::u8vec3(paint->paintColor), 255))
        << "a fill covers the empty canvas";
    // The same button leads back to the stroke, so pressing it twice changes nothing for later
    // touches.
    game->BtnFill();
    EXPECT_EQ(paint->tool, paint_photo::PaintTool::Stroke);

    game->ClosePainter();
    EXPECT_FALSE(paint->isActiveAndEnabled()) << "no touch paints outside mode 3";
    EXPECT_FALSE(game->paletteRoot->activeSelf());
}

// Builds a bare world with a main camera and the zoom acting on it, and runs one frame before any
// finger goes down. The view starts at 38 degrees, and the numbers in the pinch test follow from
// that.
class PinchZoom : public test_support::HeadlessTest {
protected:
    void SetUp() override {
        engine::Object* o = world.CreateObject("Main Camera");
        o->SetTag(engine::Camera::kMainCameraTag);
        camera = o->AddComponent<engine::Camera>();
        camera->fieldOfView = 38;
        zoom = world.CreateObject("Zoom")->AddComponent<paint_photo::PinchZoomCamera>();
        zoom->cam = camera;
        runner.RunFrame();
    }
    engine::Camera* camera = nullptr;
    paint_photo::PinchZoomCamera* zoom = nullptr;
};

TEST_F(PinchZoom, TwoFingersZoomWithinTheLimitsAndThreeDoNothing) {
    zoom->panEnabled = false;
    world.input().PointerDown(0, {210, 600});
    world.input().PointerDown(1, {510, 600});
    // This frame lets the zoom see both fingers at 300 pixels apart, the distance the next move is
    // measured against.
    runner.RunFrame();
    // Fingers closing from 300 to 80 pixels apart widen the view by 110 degrees at speed 0.5.
    world.input().PointerMove(0, {320, 600});
    world.input().PointerMove(1, {400, 600});
    runner.RunFrame();
    // The sum would be 38 + 220 * 0.5 = 148, which is over the limit of 100.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 100) << "held at the most";
    world.input().PointerMove(0, {300, 600});
    world.input().PointerMove(1, {420, 600});
    runner.RunFrame();
    // The step counts from the held 100 and not from 148, so the part beyond the limit is not
    // remembered.
    EXPECT_NEAR(camera->fieldOfView, 80, 1e-3f) << "opening by 40 narrows it by 20";
    world.input().PointerMove(0, {0, 600});
    world.input().PointerMove(1, {720, 600});
    runner.RunFrame();
    // Opening from 120 to 720 takes 300 degrees from 80, far below the limit of 10.
    EXPECT_FLOAT_EQ(camera->fieldOfView, 10) << "held at the least";

    // With the third finger down, the first two close from 720 to 120. As a pinch this would widen
    // the view by 300 and end at 100, so a view still at 10 shows it was ignored.
    world.input().PointerDown(2, {360, 900});
    runner.RunFrame();
    world.input().PointerMove(0, {300, 600});
    world.input().PointerMove(1, {420, 600});
    runner.RunFrame();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 10) << "three fingers are no pinch";
}

TEST_F(PinchZoom, OneFingerPansOnlyWhenPanningIsOnAndStaysInItsRectangle) {
    const glm::vec3 start = camera->transform().position();
    zoom->panEnabled = false;
    world.input().PointerDown(0, {300, 600});
    runner.RunFrame();
    world.input().PointerMove(0, {360, 600});
    runner.RunFrame();
    EXPECT_EQ(camera->transform().position(), start);
    zoom->panEnabled = true;
    // The finger goes 5640 pixels to the right, and the view moves the other way until it meets
    // the edge at -5.
    world.input().PointerMove(0, {6000, 600});
    runner.RunFrame();
    EXPECT_EQ(zoom->panOffset(), glm::vec2(-5, 0));
    // The distance is compared and not one axis, so the check does not depend on which way the
    // camera faces.
    EXPECT_NEAR(glm::length(camera->transform().position() - start), 5, 1e-4f);
}

TEST_F(PinchZoom, ThePixelPerfectCameraShowsAUnitAsItsPixels) {
    // The screen size is set before the component is added, and no frame runs before the check, so
    // the size must be worked out on adding. Half of 1080 at 100 pixels a unit is 5.4; the width
    // plays no part.
    world.SetScreenSize({1920, 1080});
    engine::Object* o = world.CreateObject("Ortho");
    auto* ortho = o->AddComponent<engine::Camera>();
    ortho->orthographic = true;
    o->AddComponent<paint_photo::UPixelPerfectCamera>();
    EXPECT_FLOAT_EQ(ortho->orthographicSize, 5.4f);
}

}  // namespace

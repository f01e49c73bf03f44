// The painter and the booth in the main scene as the program builds it: a snap on the booth's
// panel becomes the photo slime on the play screen through the selection screen, and painting
// on the slime in mode 3 lands under the finger while a press on the palette paints nothing.
#include <gtest/gtest.h>

#include "core/painter_api.h"
#include "core/selection_api.h"
#include "core/slime_stage_api.h"
#include "engine/platform/camera.h"
#include "engine/platform/gallery_folder.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/ui_router.h"
#include "paint_photo/canvas_painter.h"
#include "paint_photo/game_script_photo.h"
#include "paint_photo/painter_game.h"
#include "paint_photo/photo_views.h"
#include "platform/headless/fake_camera.h"
#include "slime/slime_kind_table.h"
#include "slime/zod_game.h"
#include "tests/support/files.h"
#include "tests/support/main_scene.h"

namespace {

class PaintPhotoMainScene : public ::testing::Test {
protected:
    // The gallery folder and the camera are installed before the scene opens, so they are in place
    // for whatever asks for them as it starts. A failed assertion here keeps the test body from
    // running.
    void SetUp() override {
        engine::GalleryFolder::Install(scene.world,
                                       {.pictures = pictures.path(), .staging = data.path()});
        engine::CameraHost::Install(scene.world, std::make_unique<platform::FakeCamera>(1, true));
        ASSERT_TRUE(scene.Open());
        scene.runner.RunFrames(3);
    }
    // Gives null both when there is no game yet and when the game has no active item, so callers
    // have to check it before use.
    engine::Object* Slime() {
        slime::ZodGame* game = slime::ZodGame::Instance();
        return game ? game->activeGameItem.get() : nullptr;
    }

    // Members are destroyed in reverse order, so with the folders declared first the scene is gone
    // before the folders it was given.
    test_support::TempFolder pictures;
    test_support::TempFolder data;
    test_support::MainScene scene;
};

TEST_F(PaintPhotoMainScene, ASnapOnTheBoothBecomesThePhotoSlimeOnThePlayScreen) {
    core::PhotoBoothApi* booth = core::PhotoBoothApi::Instance();
    ASSERT_TRUE(booth) << "the main scene has the booth";
    booth->OpenPhotoPanel();
    scene.runner.RunFrames(3);
    ASSERT_TRUE(booth->IsPhotoPanelOpen());
    // The snap button: the panel's middle, 420 down and 240 left.
    scene.Tap({120, 220});
    scene.runner.RunFrames(2);

    slime::ZodGame* game = slime::ZodGame::Instance();
    ASSERT_TRUE(game);
    // The test never sets a mode itself, so 5 can only come from the snap and the selection that
    // follows it.
    EXPECT_EQ(game->mode, 5);
    EXPECT_FALSE(booth->IsPhotoPanelOpen()) << "the play screen takes over";
    ASSERT_TRUE(Slime());
    const auto* renderer = Slime()->GetComponent<engine::SkinnedMeshRenderer>();
    const auto worn = renderer->renderedMaterial()->GetTexture(engine::Material::kMainTex);
    ASSERT_TRUE(worn);
    // The slime has to wear the texture the photo screen holds, so any other picture on it would
    // fail here.
    EXPECT_EQ(worn, paint_photo::UIScript::Instance()->basePhotoTexture);
    EXPECT_EQ(scene.world.store().GetFloat("achieve_level_PhotoSlime", 0), 1);
}

TEST_F(PaintPhotoMainScene, PaintLandsUnderTheFingerOnTheSlimeAndNotUnderThePalette) {
    core::PainterApi* painter = core::PainterApi::Instance();
    core::SlimeStageApi* stage = core::SlimeStageApi::Instance();
    ASSERT_TRUE(painter && stage);
    // Mode 3 as the selection screen dresses the slime for it.
    stage->SetMode(3);
    stage->ResetExtras();
    stage->SetMaterial(painter->PaintingMaterial());
    stage->SetSettings(slime::kPaintingSlimeKind);
    stage->OpenPlayScreen();
    ASSERT_TRUE(core::SelectionScreenApi::Instance());
    core::SelectionScreenApi::Instance()->CloseSelection();
    // The painter opens last, once the slime has its material and kind, the play screen is open
    // and the selection is closed.
    painter->OpenPainter(false);
    scene.runner.RunFrames(3);
    ASSERT_TRUE(painter->IsPainterOpen());

    paint_photo::CanvasPainter& paint = *paint_photo::PainterGame::Instance()->painter;
    const glm::u8vec4 white(255);
    const glm::vec2 from(200, 640), to(520, 640);
    // Maps a screen point to the canvas and reads the nearest pixel, adding a half before the cast
    // to round. Where the slime is not under the point there is no canvas position, so the miss is
    // recorded as a failure and white returned instead of reading an empty optional. An assertion
    // that returns cannot be used in a lambda with a result.
    const auto pixelAt = [&](glm::vec2 screen) {
        const auto p = paint.ScreenToCanvas(screen);
        EXPECT_TRUE(p) << "the slime covers the middle of the screen";
        return p ? paint.canvas().Pixel(static_cast<int>(p->x + 0.5f),
                                        static_cast<int>(p->y + 0.5f))
                 : white;
    };
    ASSERT_EQ(pixelAt({360, 640}), white);
    scene.world.input().PointerDown(0, from);
    scene.runner.RunFrame();
    // The finger stops at 200, 280, 360, 440 and 520, with a frame for each so that the painter
    // sees every position.
    for (float x = from.x; x <= to.x; x += 80) {
        scene.world.input().PointerMove(0, {x, from.y});
        scene.runner.RunFrame();
    }
    scene.world.input().PointerUp(0, to);
    scene.runner.RunFrames(2);
    // The finger stopped at 360, but 220 and 500 lie between two stops, so paint there shows that
    // the stops were joined.
    for (float x : {220.0f, 360.0f, 500.0f}) EXPECT_NE(pixelAt({x, 640}), white) << x;
    // This is 160 pixels from the line of the stroke.
    EXPECT_EQ(pixelAt({360, 800}), white) << "away from the stroke";

    // A press on the palette's first colour changes the brush and paints nothing under it.
    const glm::vec2 swatch(54, 1132);
    // The point is mapped before the tap. The slime may not reach under the palette, and then
    // there is no canvas pixel to compare.
    const auto under = paint.ScreenToCanvas(swatch);
    scene.Tap(swatch);
    if (under) {
        EXPECT_EQ(paint.canvas().Pixel(static_cast<int>(under->x), static_cast<int>(under->y)),
                  white);
    }

    painter->ClosePainter();
    // The drag runs from 400 to 300 and the check reads 350, halfway along, where an open painter
    // would have left paint.
    scene.world.input().PointerDown(0, {360, 400});
    scene.runner.RunFrame();
    scene.world.input().PointerMove(0, {360, 300});
    scene.runner.RunFrame();
    scene.world.input().PointerUp(0, {360, 300});
    scene.runner.RunFrame();
    EXPECT_EQ(pixelAt({360, 350}), white) << "a closed painter paints nothing";
}

}  // namespace

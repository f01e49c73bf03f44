/*
 * Builds a painter scene in the headless world and hands a test the objects it drives. Open
 * installs the mixer, the generated assets, the gallery and the screen capture before it registers
 * and loads the scene, then runs two frames before it looks up the game, its painter and the
 * picture manager. The three pointers are null until Open gets that far, so a test calls Open
 * first.
 */
#pragma once
// The "Painter" and "MixingGame" scenes as the program builds them, headless, with pictures
// going to a temporary folder and a fixed screen picture.
#include <gtest/gtest.h>

#include "assets/generators/pictures.h"
#include "assets/generators/sounds.h"
#include "engine/platform/gallery_folder.h"
#include "engine/platform/screen_capture.h"
#include "game/painter_scenes.h"
#include "paint_photo/canvas_painter.h"
#include "paint_photo/painter_game.h"
#include "paint_photo/picture_manager.h"
#include "platform/headless/fixed_screen.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"

namespace painter_test {

class PainterFixture : public test_support::HeadlessTest {
protected:
    // A failed ASSERT in here returns from Open only; the calling test carries on with whatever
    // pointers were set by then.
    void Open(const char* scene) {
        test_support::InstallSilentMixer(world, false);
        assets::RegisterGeneratedPictures(world.resources());
        assets::RegisterGeneratedSounds(world.resources());
        engine::GalleryFolder::Install(world,
                                       {.pictures = pictures.path(), .staging = data.path()});
        engine::ScreenCaptureHost::Install(world, std::make_unique<platform::FixedScreen>(world));
        game::RegisterPainterScenes(world);
        ASSERT_TRUE(world.scenes().LoadSceneNow(scene)) << scene;
        runner.RunFrames(2);
        game = paint_photo::PainterGame::Instance();
        ASSERT_TRUE(game);
        paint = game->painter.get();
        ASSERT_TRUE(paint);
        manager = paint_photo::PictureManager::Instance();
    }

    // Finished and staged pictures get separate folders, so a file left in staging can be told
    // from a saved one.
    test_support::TempFolder pictures;
    test_support::TempFolder data;
    paint_photo::PainterGame* game = nullptr;
    paint_photo::CanvasPainter* paint = nullptr;
    paint_photo::PictureManager* manager = nullptr;
};

}  // namespace painter_test

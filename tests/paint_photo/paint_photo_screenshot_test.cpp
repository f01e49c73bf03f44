// The painter and the photo booth drawn offscreen and compared with their recorded pictures
// (SQUISH_BLESS=1 records them): strokes of plain painting, the mixing game mid-smear, the
// booth on a fake camera, the booth with no camera, and the gallery.
#include <gtest/gtest.h>

#include "engine/platform/camera.h"
#include "engine/platform/gallery_folder.h"
#include "engine/platform/settings.h"
#include "game/game_scenes.h"
#include "game/painter_scenes.h"
#include "paint_photo/canvas_painter.h"
#include "paint_photo/gallery_image_picker.h"
#include "paint_photo/game_script_photo.h"
#include "paint_photo/painter_game.h"
#include "paint_photo/picture_manager.h"
#include "platform/headless/fake_camera.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"
#include "tests/support/offscreen_world.h"

namespace {

using test_support::RenderFrames;

class PaintPhotoScreenshots : public test_support::OffscreenTest {
protected:
    // Settings, gallery folder and camera are installed before the scene is loaded, so its objects
    // find them when they start. A camera count of 0 gives a device without one. Three frames are
    // then drawn before a test touches anything.
    void Load(const char* scene, int cameras = 1) {
        engine::World& world = *offscreen;
        engine::SettingsSystem::Install(world, test_support::ShippedSettings());
        engine::GalleryFolder::Install(world,
                                       {.pictures = pictures.path(), .staging = data.path()});
        engine::CameraHost::Install(world, std::make_unique<platform::FakeCamera>(cameras, true));
        game::RegisterScenes(world);
        ASSERT_TRUE(world.scenes().LoadSceneNow(scene));
        RenderFrames(world, 3);
        references = "tests/paint_photo/references";
    }
    // A finger drawn along the points, a frame each.
    void Drag(std::initializer_list<glm::vec2> points) {
        // The first point presses and the later ones move, each followed by a frame so that no
        // position is skipped. The release gets its own frame too, which ends this stroke before
        // another call begins the next. The list needs at least one point, as otherwise only a
        // release at zero would be sent.
        engine::World& world = *offscreen;
        bool first = true;
        glm::vec2 last{0};
        for (glm::vec2 p : points) {
            first ? world.input().PointerDown(0, p) : world.input().PointerMove(0, p);
            first = false;
            last = p;
            RenderFrames(world, 1);
        }
        world.input().PointerUp(0, last);
        RenderFrames(world, 1);
    }

    test_support::TempFolder pictures;
    test_support::TempFolder data;
};

TEST_F(PaintPhotoScreenshots, PlainPaintingStrokes) {
    Load(game::kPainterScene);
    paint_photo::PainterGame* game = paint_photo::PainterGame::Instance();
    ASSERT_TRUE(game && game->painter);
    game->painter->SetPaintColor({0.9f, 0.22f, 0.21f, 1}, 0.5f);
    Drag({{120, 400}, {240, 520}, {360, 430}, {480, 560}, {600, 450}});
    game->painter->SetPaintColor({0.12f, 0.53f, 0.9f, 1}, 0.5f);
    // Only the second stroke has this size; the first was drawn with the brush size the scene
    // opened with.
    game->painter->SetBrushSize(14);
    // This stroke crosses the first one at (360, 430), so the picture also holds one colour laid
    // over another.
    Drag({{360, 200}, {360, 500}, {360, 800}});
    ExpectFrameMatches(2, "painter_strokes");
}

TEST_F(PaintPhotoScreenshots, MixingGameMidSmear) {
    Load(game::kMixingGameScene);
    paint_photo::PainterGame* game = paint_photo::PainterGame::Instance();
    ASSERT_TRUE(game);
    // Until the game is started the painter is not in brush mode, and the drags below would leave
    // no smear.
    game->BtnStart();
    // Three strokes run side by side from 860 to 560, then two from the other side run from 420 to
    // 620. They overlap between 560 and 620, which is where the dragged colours meet.
    for (float x : {330.0f, 360.0f, 390.0f}) Drag({{x, 860}, {x, 760}, {x, 660}, {x, 560}});
    for (float x : {340.0f, 380.0f}) Drag({{x, 420}, {x, 520}, {x, 620}});
    ExpectFrameMatches(2, "mixing_smear");
}

TEST_F(PaintPhotoScreenshots, TheBoothOnAFakeCamera) {
    Load(game::kPhotoBoothScene, 1);
    ExpectFrameMatches(10, "booth_fake_camera");
}

TEST_F(PaintPhotoScreenshots, TheBoothWithNoCamera) {
    // The same scene as the test above, but with no camera to show.
    Load(game::kPhotoBoothScene, 0);
    ExpectFrameMatches(2, "booth_no_camera");
}

TEST_F(PaintPhotoScreenshots, TheGallery) {
    for (int i = 0; i < 5; ++i) {
        auto t = engine::Texture2D::Create(96, 128);
        // Red rises from 0.2 to 0.8 over the five pictures while blue falls from 0.9 to 0.3, so
        // each can be told from the others and a changed order shows in the comparison.
        t->Fill({0.2f + 0.15f * i, 0.5f, 0.9f - 0.15f * i, 1});
        // A white box of 56 by 48 in the middle, with margins of 20 and 40, makes cropping or
        // stretching of a picture visible.
        for (int y = 40; y < 88; ++y)
            for (int x = 20; x < 76; ++x) t->SetPixel(x, y, {1, 1, 1, 1});
        const auto png = t->EncodePng();
        const auto file = pictures / ("p" + std::to_string(i) + ".png");
        ASSERT_TRUE(test_support::WriteFile(file, std::string(png.begin(), png.end())));
        // The files are written almost at once, so their times are set a minute apart: the first
        // is 10 minutes old and the last 6. An order by date is then the same on each run.
        std::filesystem::last_write_time(
            file, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10 - i));
    }
    // The scene is loaded after the files are written, so the gallery has them from the start.
    Load(game::kPhotoBoothScene, 1);
    paint_photo::GameScript_Photo* booth = paint_photo::GameScript_Photo::Instance();
    ASSERT_TRUE(booth);
    booth->gameObject().GetComponent<paint_photo::GalleryImagePicker>()->BtnLoadImageFromGalery();
    ExpectFrameMatches(6, "booth_gallery");
}

}  // namespace

/*
 * Builds the photo booth in a headless world and records what it passes on to the rest of the
 * game. Open has to run first: it installs the camera, folders and screen, adds the two recorders,
 * builds the booth and opens its panel. After that, a picture the booth hands over shows up in the
 * selection recorder, and awards add up in the achievements recorder. The raw pointers are null
 * until Open sets them.
 */
#pragma once
// The photo booth as a scene builds it, headless, over fake cameras, a temporary pictures
// folder, a fixed screen, and a selection screen and achievements that only count.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/generators/pictures.h"
#include "core/achievements_api.h"
#include "core/selection_api.h"
#include "engine/platform/camera.h"
#include "engine/platform/gallery_folder.h"
#include "engine/platform/screen_capture.h"
#include "engine/render/texture2d.h"
#include "engine/ui/ui_root.h"
#include "paint_photo/game_script_photo.h"
#include "paint_photo/photo_booth_scene.h"
#include "paint_photo/web_cam_handler.h"
#include "platform/headless/fake_camera.h"
#include "platform/headless/fixed_screen.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"

namespace booth_test {

class CountingSelection final : public core::SelectionScreenApi {
public:
    struct Load {
        // Weak, so that the record itself keeps no texture alive and a test can count which ones
        // have been freed.
        std::weak_ptr<engine::Texture2D> texture;
        bool canChangeTexture;
    };
    std::vector<Load> loads;
    // What the slime wears, as the real screen keeps it.
    std::shared_ptr<engine::Texture2D> worn;

    // Registers under the interface type, so code that asks for the selection screen gets this
    // recorder.
    void Awake() override { engine::Instance<core::SelectionScreenApi>::Set(this); }
    void CloseSelection() override {}
    void CloseSelects() override {}
    void OpenSelectContainer() override {}
    void BackToSelection() override {}
    void LoadGame_Mode5(std::shared_ptr<engine::Texture2D> tex, bool canChange) override {
        // The record is made before tex is moved from on the next line; the other way round it
        // would watch an empty pointer.
        loads.push_back({tex, canChange});
        // Replacing the worn texture drops this recorder's hold on the previous one, which is then
        // freed unless something else holds it.
        worn = std::move(tex);
    }
};

class CountingAchievements final : public core::AchievementsApi {
public:
    int photoSlimes = 0;
    int drawings = 0;
    void Awake() override { engine::Instance<core::AchievementsApi>::Set(this); }
    void AddLevel(core::TypeAchive type, int val) override {
        // Adds the amount, not one per call, so an award of 2 counts as 2.
        if (type == core::TypeAchive::PhotoSlime) photoSlimes += val;
        if (type == core::TypeAchive::DrawOnSlime) drawings += val;
    }
    void SetLevel(core::TypeAchive, int) override {}
    void OpenAchievementsWindow() override {}
    void SetSlimeLockCounter(core::SlimeLockCounter) override {}
};

class BoothFixture : public test_support::HeadlessTest {
protected:
    // The booth's panel opened over `cameras` fake cameras.
    void Open(int cameras, bool permission = true) {
        assets::RegisterGeneratedPictures(world.resources());
        // Ownership of the fake moves into the host, and the returned reference is the way back to
        // it. The cast holds because the object just passed in is a FakeCamera.
        camera = &static_cast<platform::FakeCamera&>(engine::CameraHost::Install(
            world, std::make_unique<platform::FakeCamera>(cameras, permission)));
        // Staging gets its own folder, apart from the one the tests fill with pictures.
        engine::GalleryFolder::Install(world,
                                       {.pictures = pictures.path(), .staging = data.path()});
        engine::ScreenCaptureHost::Install(world, std::make_unique<platform::FixedScreen>(world));
        engine::Object* bank = world.CreateObject("Counting");
        selection = bank->AddComponent<CountingSelection>();
        achievements = bank->AddComponent<CountingAchievements>();
        engine::Object* ui = world.CreateObject("UI Root");
        ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
        booth = paint_photo::BuildPhotoBooth(world, *ui);
        // One frame runs between building the booth and opening its panel, and two more before the
        // handler is fetched.
        runner.RunFrame();
        booth->OpenPhotoPanel();
        runner.RunFrames(2);
        handler = paint_photo::WebCamHandler::Instance();
        // A failed assertion only leaves Open. When SetUp makes the call, GoogleTest then skips
        // the test body, so it never runs with a null handler.
        ASSERT_TRUE(handler);
    }

    test_support::TempFolder pictures;
    test_support::TempFolder data;
    platform::FakeCamera* camera = nullptr;
    CountingSelection* selection = nullptr;
    CountingAchievements* achievements = nullptr;
    paint_photo::GameScript_Photo* booth = nullptr;
    paint_photo::WebCamHandler* handler = nullptr;
};

}  // namespace booth_test

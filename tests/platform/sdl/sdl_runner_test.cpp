// The program's frame loop offscreen: frames, scripted input, screenshots on their frames.
#include "platform/sdl/sdl_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "platform/sdl/gl_renderer.h"
#include "tests/support/files.h"
#include "tests/support/image_compare.h"
#include "tests/support/offscreen_world.h"

namespace {

// Paints the screen by frame number: red before frame 3, green from then on.
class FrameColor : public engine::Component {
public:
    void Update() override {
        GetCamera()->backgroundColor =
            world().time().frameCount < 3 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1);
    }
    engine::Camera* GetCamera() { return gameObject().GetComponent<engine::Camera>(); }
};

class SdlRunner : public test_support::OffscreenTest {};

TEST_F(SdlRunner, RunsItsFramesAppliesTheScriptAndSavesEachScreenshotOnItsFrame) {
    engine::World& world = *offscreen;
    platform::SdlWindow& window = *test_support::OffscreenWindow();
    auto* renderer = world.GetSystem<platform::GlRenderer>();
    engine::Object* eye = world.CreateObject("Camera");
    eye->AddComponent<engine::Camera>()->clearFlags = engine::CameraClearFlags::SolidColor;
    eye->AddComponent<FrameColor>();

    const test_support::TempFolder folder;
    platform::RunSettings settings;
    settings.fixedFrameSeconds = 0.25;
    settings.frames = 5;
    settings.screenshots = {{1, (folder / "early.png").string()},
                            {4, (folder / "late.png").string()},
                            {4, (folder / "late_again.png").string()},
                            {9, (folder / "never.png").string()}};
    settings.script = engine::ParseInputScript("2 key F3\n").events;

    platform::SdlRunner runner(world, window, *renderer);
    EXPECT_TRUE(runner.Run(settings));
    EXPECT_EQ(world.time().frameCount, 5u);
    EXPECT_DOUBLE_EQ(world.time().time, 1.25);
    // F3, from the script, shows the frame-time overlay.
    EXPECT_TRUE(renderer->overlay().visible());

    const auto early = test_support::ReadPng(folder / "early.png");
    const auto late = test_support::ReadPng(folder / "late.png");
    ASSERT_TRUE(early && late);
    EXPECT_EQ(glm::ivec2(late->width(), late->height()), window.drawableSize());
    // The bottom-right corner is clear of the overlay.
    const size_t corner = static_cast<size_t>(late->width()) - 1;
    EXPECT_EQ(early->pixels32()[corner], glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(late->pixels32()[corner], glm::u8vec4(0, 255, 0, 255));
    EXPECT_TRUE(std::filesystem::exists(folder / "late_again.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "never.png"));

    // A screenshot that cannot be written fails the run, and the run still ends.
    settings.frames = 7;
    settings.screenshots = {{5, (folder / "no_such_folder" / "x.png").string()}};
    engine::LogCapture log;
    EXPECT_FALSE(runner.Run(settings));
    EXPECT_EQ(world.time().frameCount, 7u);
    EXPECT_TRUE(log.ContainsPart("Cannot write the screenshot"));
}

}  // namespace

#include "tests/support/offscreen_world.h"

#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/screen_capture.h"
#include "tests/support/image_compare.h"

namespace test_support {

platform::SdlWindow* OffscreenWindow(std::string* why) {
    static std::string error;
    // Kept open until the process ends: closing it unloads the GL driver, whose few unfreed
    // allocations the leak checker of the debug build would then blame on us, nameless.
    static platform::SdlWindow* window =
        platform::SdlWindow::Open({.offscreen = true}, error).release();
    if (why) *why = error;
    return window;
}

std::unique_ptr<engine::World> OffscreenWorld(std::string* why) {
    platform::SdlWindow* window = OffscreenWindow(why);
    if (!window) return nullptr;
    engine::WorldConfig config;
    config.screenSize = window->drawableSize();
    auto world = std::make_unique<engine::World>(std::move(config));
    if (!world->AddSystem<platform::GlRenderer>(*world)->ready()) {
        if (why) *why = "the GL renderer did not start (its shaders are in the log)";
        return nullptr;
    }
    return world;
}

void OffscreenTest::SetUp() {
    std::string why;
    offscreen = OffscreenWorld(&why);
    ASSERT_NE(offscreen, nullptr) << why;
}

void OffscreenTest::ExpectFrameMatches(int frames, const std::string& name) {
    ExpectMatchesReference(*RenderFrames(*offscreen, frames), references, name);
}

std::shared_ptr<engine::Texture2D> RenderFrames(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
    return platform::CaptureFrame(world.screenSize());
}

}  // namespace test_support

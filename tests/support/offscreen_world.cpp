#include "tests/support/offscreen_world.h"

#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/screen_capture.h"
#include "tests/support/image_compare.h"

// Mesa's software rasteriser keeps a few allocations for the life of the process; the debug
// build's leak checker is told they are the driver's, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\n";
}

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

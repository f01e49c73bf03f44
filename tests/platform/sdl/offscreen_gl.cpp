/*
 * Gives screenshot tests a world that draws into a hidden window, and checks the captured frames
 * against PNG files. A test gets its world from OffscreenWorld, steps it with RenderFrames and
 * passes the picture to ExpectMatchesReference. The window is shared by the whole process, while
 * each world gets its own renderer.
 */
#include "tests/platform/sdl/offscreen_gl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/screen_capture.h"
#include "tests/platform/sdl/image_compare.h"

// Mesa's software rasteriser keeps a few allocations for the life of the process; the debug
// build's leak checker is told they are the driver's, not ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\n";
}

namespace testing_gl {
namespace {

std::filesystem::path ReferenceFolder() {
    // Without the variable the path starts at the working directory, so the test must then run
    // from the source root.
    const char* source = std::getenv("SQUISH_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/platform/sdl/references";
}

std::shared_ptr<engine::Texture2D> ReadPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A missing file gives null, which the caller turns into a hint on how to record one.
    if (!file) return nullptr;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    return engine::Texture2D::DecodePng(bytes);
}

}  // namespace

// The window is opened on the first call only, and a failure is kept too: later calls return null
// again with the same error.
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
    // The world takes the window's size in pixels, and RenderFrames captures at that same size.
    config.screenSize = window->drawableSize();
    auto world = std::make_unique<engine::World>(std::move(config));
    if (!world->AddSystem<platform::GlRenderer>(*world)->ready()) {
        if (why) *why = "the GL renderer did not start (its shaders are in the log)";
        return nullptr;
    }
    return world;
}

std::shared_ptr<engine::Texture2D> RenderFrames(engine::World& world, int frames) {
    // The step is fixed, not measured, so 120 frames are two seconds of game time on any machine.
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
    return platform::CaptureFrame(world.screenSize());
}

void ExpectMatchesReference(const engine::Texture2D& picture, const std::string& name) {
    const std::filesystem::path reference = ReferenceFolder() / (name + ".png");
    // Recording overwrites the reference and returns without comparing, so such a run says nothing
    // about a match.
    if (const char* bless = std::getenv("SQUISH_BLESS"); bless && std::string(bless) == "1") {
        std::filesystem::create_directories(reference.parent_path());
        ASSERT_TRUE(platform::WritePng(picture, reference.string()));
        std::printf("recorded %s\n", reference.c_str());
        return;
    }
    const auto expected = ReadPng(reference);
    // A failed ASSERT leaves this function but not the test that called it, which goes on to its
    // next picture.
    ASSERT_TRUE(expected) << "no reference picture " << reference
                          << "; record one with SQUISH_BLESS=1";
    const testing_images::Comparison c = testing_images::Compare(picture, *expected);
    // Up to 0.5 % may differ: 50 pixels in a picture of 100 by 100.
    if (testing_images::Matches(c)) return;

    // Both pictures go to a folder under the working directory, away from the references.
    const std::filesystem::path failures = std::filesystem::absolute("screenshot_failures");
    std::filesystem::create_directories(failures);
    const std::string actualPath = (failures / (name + ".actual.png")).string();
    const std::string differencePath = (failures / (name + ".difference.png")).string();
    platform::WritePng(picture, actualPath);
    // There is no difference picture when the sizes differ.
    if (c.difference) platform::WritePng(*c.difference, differencePath);
    ADD_FAILURE() << name << ": " << c.differing << " of " << c.total << " pixels differ ("
                  << c.differingFraction() * 100.0 << " %, at most "
                  << testing_images::kMaxDifferingFraction * 100.0 << " % may)"
                  << (c.sameSize ? "" : "; the sizes differ") << "\n  actual: " << actualPath
                  << "\n  difference: " << differencePath;
}

}  // namespace testing_gl

#pragma once
// One offscreen window with an OpenGL ES 3.0 context for the whole test program (opening one
// costs a fifth of a second), and a world drawn in it by the program's renderer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/texture2d.h"
#include "platform/sdl/sdl_window.h"

namespace test_support {

// Null when the offscreen driver cannot start; `why` then says what to install.
platform::SdlWindow* OffscreenWindow(std::string* why = nullptr);

// A world the size of the offscreen window with the GL renderer in it (reach it with
// `GetSystem<platform::GlRenderer>()`); null when the window or the renderer cannot start, and
// `why` then says what went wrong.
std::unique_ptr<engine::World> OffscreenWorld(std::string* why);

// Steps the world `frames` times at 1/60 s and reads the last frame back.
std::shared_ptr<engine::Texture2D> RenderFrames(engine::World& world, int frames);

// A test on a fresh offscreen world; it fails at its start, saying why, when none can be made.
class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Steps `frames` frames and compares the last one with the reference `name` (see
    // `ExpectMatchesReference`), kept in `references`.
    void ExpectFrameMatches(int frames, const std::string& name);

    std::unique_ptr<engine::World> offscreen;
    std::string references = "tests/platform/sdl/references";
};

}  // namespace test_support

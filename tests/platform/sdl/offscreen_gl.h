#pragma once
// One offscreen window with an OpenGL ES 3.0 context for the whole test program (opening one
// costs a fifth of a second), and helpers to draw a world in it and read the picture back.
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/texture2d.h"
#include "platform/sdl/sdl_window.h"

namespace testing_gl {

// Null when the offscreen driver cannot start; `why` then says what to install.
platform::SdlWindow* OffscreenWindow(std::string* why = nullptr);

// A world the size of the offscreen window with the GL renderer in it; null when the window or
// the renderer cannot start, and `why` then says what went wrong.
std::unique_ptr<engine::World> OffscreenWorld(std::string* why);

// Steps the world `frames` times at 1/60 s and reads the last frame back.
std::shared_ptr<engine::Texture2D> RenderFrames(engine::World& world, int frames);

// Compares with tests/platform/sdl/references/<name>.png; with SQUISH_BLESS=1 in the environment
// it records the picture as the new reference instead. A mismatch writes <name>.actual.png and
// <name>.difference.png to screenshot_failures/ under the working folder and fails the test.
void ExpectMatchesReference(const engine::Texture2D& picture, const std::string& name);

}  // namespace testing_gl

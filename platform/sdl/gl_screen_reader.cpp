/*
 * Captures the frame buffer at the world's screen size, read afresh on each call.
 */
#include "platform/sdl/gl_screen_reader.h"

#include "platform/sdl/screen_capture.h"

namespace platform {

std::shared_ptr<engine::Texture2D> GlScreenReader::ReadScreen() {
    return CaptureFrame(world_.screenSize());
}

}  // namespace platform

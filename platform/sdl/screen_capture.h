#pragma once
// The picture of the frame just drawn, read back from the GL frame buffer before it is
// presented, as an engine texture (whose PNG encoder writes it top row first).
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/texture2d.h"

namespace platform {

// The screen is opaque, so the picture is too, whatever alpha blending left in the buffer.
std::shared_ptr<engine::Texture2D> CaptureFrame(glm::ivec2 size);
// False, with a log line naming the path, when the file cannot be written.
bool WritePng(const engine::Texture2D& picture, const std::string& path);

}  // namespace platform

/*
 * Reads the currently bound frame buffer into a new texture and writes textures out as PNG files.
 * A capture has to come before the frame is presented, since a swap may leave the back buffer's
 * contents undefined.
 */
#include "platform/sdl/screen_capture.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <vector>

#include "engine/core/log.h"

namespace platform {

std::shared_ptr<engine::Texture2D> CaptureFrame(glm::ivec2 size) {
    auto picture = engine::Texture2D::Create(size.x, size.y);
    if (!picture) return nullptr;
    std::vector<glm::u8vec4> pixels(static_cast<size_t>(size.x) * size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL reads bottom row first, the order the texture keeps its rows in.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (glm::u8vec4& p : pixels) p.a = 255;
    picture->SetPixels32(pixels);
    picture->Apply();
    return picture;
}

bool WritePng(const engine::Texture2D& picture, const std::string& path) {
    const std::vector<uint8_t> png = picture.EncodePng();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // A failed open needs no check of its own, because writing to a stream that did not open fails
    // as well.
    if (png.empty() || !file.write(reinterpret_cast<const char*>(png.data()),
                                   static_cast<std::streamsize>(png.size()))) {
        engine::log::Error("Cannot write the screenshot \"" + path + "\"");
        return false;
    }
    return true;
}

}  // namespace platform

// The JPEG decoder of Texture2D on any bytes (pictures the player picks from the gallery): a
// picture it accepts is within the size cap and every pixel of it was written, opaque, since a
// JPEG has no transparency and a new texture starts transparent; anything else is refused
// without a crash.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto texture = engine::Texture2D::DecodeJpeg(std::span<const uint8_t>(data, size));
    if (!texture) return 0;
    const int w = texture->width(), h = texture->height();
    if (w < 1 || h < 1 || w > engine::Texture2D::kMaxSize || h > engine::Texture2D::kMaxSize) {
        std::abort();
    }
    const std::span<const glm::u8vec4> pixels = texture->pixels32();
    if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) std::abort();
    for (const glm::u8vec4& pixel : pixels) {
        if (pixel.a != 255) std::abort();
    }
    return 0;
}

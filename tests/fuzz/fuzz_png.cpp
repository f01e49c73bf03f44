// The PNG decoder of Texture2D on any bytes: a picture it accepts is within the size cap and
// holds a pixel for every place; anything else is refused without a crash.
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
    const auto texture = engine::Texture2D::DecodePng(std::span<const uint8_t>(data, size));
    if (!texture) return 0;
    const int w = texture->width(), h = texture->height();
    if (w < 1 || h < 1 || w > engine::Texture2D::kMaxSize || h > engine::Texture2D::kMaxSize) {
        std::abort();
    }
    // The corners read back, so the pixel buffer covers the whole picture.
    texture->GetPixel(0, 0);
    texture->GetPixel(w - 1, h - 1);
    return 0;
}

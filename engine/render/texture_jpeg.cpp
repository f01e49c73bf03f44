// JPEG reading for textures (pictures the player picks from the gallery). The size is read from
// the file's header before decoding, so an oversized picture takes no pixel memory.
#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"

namespace engine {

std::shared_ptr<Texture2D> Texture2D::DecodeJpeg(std::span<const uint8_t> data) {
    // Every JPEG starts with its start-of-image marker; checking it keeps the decoder from
    // taking other formats it knows for one.
    if (data.size() < 4 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) {
        log::Error("Not JPEG data (" + std::to_string(data.size()) + " bytes); refused");
        return nullptr;
    }
    if (data.size() > static_cast<size_t>(INT_MAX)) {
        log::Error("JPEG data of " + std::to_string(data.size()) + " bytes is too large; refused");
        return nullptr;
    }
    const int size = static_cast<int>(data.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data.data(), size, &width, &height, &channels)) {
        log::Error(std::string("JPEG data could not be read (") + stbi_failure_reason() +
                   "); refused");
        return nullptr;
    }
    if (!CheckSize(width, height)) return nullptr;
    stbi_uc* decoded = stbi_load_from_memory(data.data(), size, &width, &height, &channels, 4);
    if (!decoded) {
        log::Error(std::string("JPEG data could not be decoded (") + stbi_failure_reason() +
                   "); refused");
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture = Create(width, height);
    if (texture) {
        // JPEG rows run from the top; ours from the bottom.
        const size_t row = static_cast<size_t>(width) * 4;
        for (int y = 0; y < height; ++y) {
            std::memcpy(&texture->pixels_[static_cast<size_t>(height - 1 - y) * width],
                        decoded + row * y, row);
        }
    }
    stbi_image_free(decoded);
    return texture;
}

}  // namespace engine
